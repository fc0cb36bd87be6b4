/*
 * Gathers the sprite ids that the content's JSON files refer to and checks that each has icon art
 * whose icon exists in the installed set. ContentSpriteIds walks the template folders and
 * catalogues, and the collectors add what they find to one shared std::set. The test looks each id
 * up in IconArt.json, then checks the art's own entries against the set, so a broken link shows
 * from either side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "frontend/icon_art.h"
#include "frontend/icon_set.h"

namespace frontend {
namespace {

const std::filesystem::path kContentFolder{OSTIV_CONTENT_DIR};
// The collision layers of projectiles (hero's, enemies').
constexpr int kProjectileLayers[] = {8, 16};

// Parsing without exceptions gives a discarded value for a missing or malformed file. The
// collectors find nothing in such a value, while calling value() on it, as ContentSpriteIds does
// for templates, throws and fails the test.
nlohmann::json ReadContentJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Layers are compared as whole numbers, not as bit masks: a collider on layer 8 or 16 matches, one
// on 24 does not. A collider without a collisionLayer counts as layer 0 and never matches.
bool IsProjectileTemplate(const nlohmann::json& object) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        if (component.value("type", "") != "CustomCylinderCollider") continue;
        const int layer = component.value("fields", nlohmann::json::object()).value("collisionLayer", 0);
        for (const int projectile : kProjectileLayers)
            if (layer == projectile) return true;
    }
    return false;
}

// Every string under the key anywhere in the document, and every "Projectiles/NAME" reference's NAME.
void CollectSpriteReferences(const nlohmann::json& value, const std::string& key,
                             std::set<std::string>& ids) {
    if (value.is_object()) {
        for (const auto& [name, item] : value.items()) {
            if (name == key && item.is_string() && !item.get<std::string>().empty())
                ids.insert(item.get<std::string>());
            // Also visits the string just added, so a matching field holding "Projectiles/X"
            // yields both the full text and "X".
            CollectSpriteReferences(item, key, ids);
        }
    } else if (value.is_array()) {
        // Array items are visited without their field's name: plain strings in a list under the
        // key are not taken, but objects in the list are searched for it.
        for (const nlohmann::json& item : value) CollectSpriteReferences(item, key, ids);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        constexpr std::string_view kProjectiles = "Projectiles/";
        // Cuts the 12 characters of the prefix, so "Projectiles/X" gives the id "X".
        if (text.starts_with(kProjectiles)) ids.insert(text.substr(kProjectiles.size()));
    }
}

// Every non-empty string whose key ends in "Icon" or "Background" anywhere in the document.
void CollectIconFields(const nlohmann::json& value, std::set<std::string>& ids) {
    if (value.is_object()) {
        for (const auto& [name, item] : value.items()) {
            // The suffix is case-sensitive: "heroIcon" and "Icon" match, "icon" does not.
            const bool iconField = name.ends_with("Icon") || name.ends_with("Background");
            if (iconField && item.is_string() && !item.get<std::string>().empty())
                ids.insert(item.get<std::string>());
            CollectIconFields(item, ids);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& item : value) CollectIconFields(item, ids);
    }
}

// The sprite ids what content/ ships draws: each hero, enemy and boss template, each drop, each projectile
// (templates on a projectile layer and the prefabs heroes shoot), each skill's and reward's icon, every
// screen image, and the pictures of the hero, pet, equipment, stage and profile catalogues.
std::set<std::string> ContentSpriteIds() {
    // A set, so an id used in several files is checked and counted once.
    std::set<std::string> ids;
    for (const char* folder : {"HeroTemplates", "EnemyTemplates", "DropTemplates", "SkillTemplates"}) {
        // A missing folder makes the iterator throw, so the test fails instead of passing with
        // fewer ids.
        for (const auto& entry : std::filesystem::directory_iterator(kContentFolder / folder)) {
            const nlohmann::json document = ReadContentJson(entry.path());
            for (const nlohmann::json& object : document.value("templates", nlohmann::json::array())) {
                const std::string name = object.value("name", "");
                // A name prefix is enough in the hero, enemy and drop folders; an object in
                // SkillTemplates counts only if it sits on a projectile layer.
                const bool body = std::string_view(folder) != "SkillTemplates" &&
                                  (name.starts_with("Hero_") || name.starts_with("Enemy_") ||
                                   name.starts_with("Boss_") || name.starts_with("Pickup_"));
                if (body || IsProjectileTemplate(object)) ids.insert(name);
            }
            CollectSpriteReferences(document, "", ids);
        }
    }
    for (const char* file : {"SkillDatabase.json", "RewardIconDatabaseSO.json", "RewardItemSO.json"})
        CollectSpriteReferences(ReadContentJson(kContentFolder / file), "Icon", ids);
    CollectSpriteReferences(ReadContentJson(kContentFolder / "StageOfferConfigSO.json"), "background", ids);
    // The screens' images, and the pictures of heroes, pets, equipment, stages, avatars and frames.
    for (const auto& entry : std::filesystem::directory_iterator(kContentFolder / "ScreenTemplates"))
        CollectSpriteReferences(ReadContentJson(entry.path()), "sprite", ids);
    // These catalogues go by the suffix of the field's name, not by one exact key as the files
    // above do.
    for (const char* file :
         {"HeroDatabase.json", "PetDatabase.json", "EquipmentDatabase.json", "EquipmentSetConfig.json",
          "LevelConfig.json", "AvatarConfigSO.json", "FrameConfigSO.json"})
        CollectIconFields(ReadContentJson(kContentFolder / file), ids);
    return ids;
}

TEST(IconArtContentTest, EverySpriteIdTheContentDrawsMapsToAnIconOfTheInstalledSet) {
    const IconArt art = IconArt::Load(kContentFolder / "IconArt.json");
    const IconSet& set = IconSet::Installed();
    // Stops here when the set is absent; otherwise each id would fail on its own and bury the
    // cause.
    ASSERT_GT(set.size(), 1000u) << "the icon set is installed (scripts/setup.sh)";
    const std::set<std::string> ids = ContentSpriteIds();
    // With few or no ids the loop below would pass without checking much, so this floor catches
    // content that was not read.
    ASSERT_GT(ids.size(), 150u);
    for (const std::string& id : ids) {
        const IconArtEntry* entry = art.Find(id);
        if (entry == nullptr) {
            // Does not end the test, so one run lists all the ids without art; the continue keeps
            // the null entry from being read below.
            ADD_FAILURE() << id << " has no icon art";
            continue;
        }
        EXPECT_TRUE(set.Contains(entry->icon)) << id << " names " << entry->icon << ", which the set lacks";
    }
    // Covers the art entries that no content file refers to, which the loop above never reaches.
    for (const auto& [id, entry] : art.entries())
        EXPECT_TRUE(set.Contains(entry.icon)) << id << " names " << entry.icon << ", which the set lacks";
}

}  // namespace
}  // namespace frontend
