/*
 * Checks how skills get their effect templates: a template library is loaded first, the skill
 * database is then loaded with a pointer to it, and template names in the JSON become links to the
 * library's objects. One test uses small hand-written JSON in which one name has no template, one
 * walks the shipped content, and one casts the shipped shield to see its copy appear. The log is
 * part of the result, so a capture is made before the load it watches. The library must stay alive
 * while links into it are compared.
 */
#include "skills/framework/skill_templates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/log.h"
#include "engine/test_host.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/explosive_tag_kunai_skill.h"
#include "skills/heroes/issen_skill.h"
#include "skills/heroes/magic_shield_skill.h"
#include "skills/heroes/mushin_skill.h"
#include "skills/heroes/protective_qi_skill.h"
#include "skills/heroes/ricochet_arrow_skill.h"
#include "skills/heroes/shadow_dance_skill.h"
#include "skills/heroes/skill_test_hero.h"
#include "skills/heroes/volley_skill.h"
#include "skills/heroes/wind_cyclone_skill.h"

namespace game {
namespace {

// The build passes the content folder in as a macro, so the tests do not depend on the working
// directory.
const std::filesystem::path kContent(OSTIV_CONTENT_DIR);

// dynamic_cast turns a null, or a skill of another class, into null, so a wrong configuration
// class shows up as a missing skill. The pointer owns nothing: the database has to outlive it.
template <class Skill>
const Skill* SkillOf(SkillDatabaseSO& database, SkillType type) {
    return dynamic_cast<const Skill*>(database.GetSkill(type).get());
}

// Looks at the Error level alone, so a warning in the log does not count as a failure.
bool AnyError(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) return true;
    return false;
}

TEST(SkillTemplatesTest, ANameTheLibraryLacksIsLoggedAndTheSkillLoadsWithThatLinkEmpty) {
    engine::TestHost host;
    engine::ComponentTypes types;
    SkillTemplates::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    // Puff is the one template in this library, which makes Gone in the skill file below a name
    // without a match.
    ASSERT_TRUE(library
                    .Load(nlohmann::json::parse(R"({"templates": [{"name": "Puff",
                        "components": [{"type": "ParticleSystem", "fields": {"duration": 1}}]}]})"),
                          "test")
                    .errors.empty());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load reads the file. The three entries cover a good link, a good and a bad link side by
    // side, and a link nested in an object with its socket.
    std::ofstream(host.dataFolder() / "SkillDatabase.json") << R"({"Skills": [
        {"Type": "VolleySkill", "SkillType": 5, "projectilePrefab": "Puff"},
        {"Type": "ShadowDanceSkill", "SkillType": 25, "vanishVfxPrefab": "Puff", "hitVfxPrefab": "Gone"},
        {"Type": "MagicShieldSkill", "SkillType": 8, "shieldVfx": {"Prefab": "Puff", "Socket": "Chest"}}]})";

    engine::LogCapture log;
    const std::shared_ptr<SkillDatabaseSO> loaded = SkillDatabaseSO::Load(host.dataFolder(), &library);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Skills().size(), 3u) << "the skill with a missing template still loads";
    const auto* dance = SkillOf<ShadowDanceSkill>(*loaded, SkillType::ShadowDance);
    ASSERT_NE(dance, nullptr);
    // Compared by pointer: the link is the library's own template and not a copy of it.
    EXPECT_EQ(dance->VanishVfxPrefab(), library.Find("Puff"));
    EXPECT_EQ(dance->HitVfxPrefab(), nullptr);
    // The message locates the field by its zero-based place in the array: ShadowDanceSkill is the
    // second entry, hence Skills[1].
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skills[1].hitVfxPrefab: no template 'Gone'"));
    EXPECT_EQ(SkillOf<VolleySkill>(*loaded, SkillType::Volley)->ProjectilePrefab(), library.Find("Puff"));
    const auto* shield = SkillOf<MagicShieldSkill>(*loaded, SkillType::MagicShield);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->ShieldVfx().Prefab.Get(), library.Find("Puff"));
    EXPECT_EQ(shield->ShieldVfx().Socket, "Chest");

    // Drops the error of the first load, so that the count of one below covers the load without a
    // library alone.
    log.Clear();
    const std::shared_ptr<SkillDatabaseSO> bare = SkillDatabaseSO::Load(host.dataFolder(), nullptr);
    ASSERT_TRUE(bare);
    EXPECT_EQ(SkillOf<VolleySkill>(*bare, SkillType::Volley)->ProjectilePrefab(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u) << "without templates: one warning, no error per link";
}

// Every template name the template files give.
std::set<std::string> TemplateNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        // Each entry of the folder is parsed, without going into subfolders, and parse throws on
        // text that is not JSON, so a stray file there fails the test.
        const nlohmann::json document = nlohmann::json::parse(file);
        // A file without a templates key adds nothing, but a template without a name throws,
        // because at() has no default.
        for (const nlohmann::json& node : document.value("templates", nlohmann::json::array()))
            names.insert(node.at("name").get<std::string>());
    }
    return names;
}

TEST(SkillTemplatesTest, TheShippedSkillsFindEveryTemplateTheyNameWithoutAnError) {
    engine::TestHost host;
    // Made before both loads, so errors from the templates and from the skills are both caught.
    engine::LogCapture log;
    const std::shared_ptr<engine::TemplateLibrary> library =
        SkillTemplates::Load(kContent / "SkillTemplates");
    const std::shared_ptr<SkillDatabaseSO> skills = SkillDatabaseSO::Load(kContent, library.get());
    ASSERT_TRUE(skills);
    // The streamed text is evaluated only when the check fails, and then the log holds at least
    // one line, so front() is not called on an empty log.
    EXPECT_FALSE(AnyError(log)) << log.Lines().front().text;

    const auto* issen = SkillOf<IssenSkill>(*skills, SkillType::Issen);
    const auto* volley = SkillOf<VolleySkill>(*skills, SkillType::Volley);
    const auto* ricochet = SkillOf<RicochetArrowSkill>(*skills, SkillType::RicochetArrow);
    const auto* kunai = SkillOf<ExplosiveTagKunaiSkill>(*skills, SkillType::ExplosiveTagKunai);
    const auto* dance = SkillOf<ShadowDanceSkill>(*skills, SkillType::ShadowDance);
    const auto* cyclone = SkillOf<WindCycloneSkill>(*skills, SkillType::WindCyclone);
    const auto* mushin = SkillOf<MushinSkill>(*skills, SkillType::Mushin);
    const auto* shield = SkillOf<MagicShieldSkill>(*skills, SkillType::MagicShield);
    const auto* qi = SkillOf<ProtectiveQiSkill>(*skills, SkillType::ProtectiveQi);
    // Stops the test here if one skill is absent or of another class, since the table below
    // dereferences all nine.
    ASSERT_TRUE(issen && volley && ricochet && kunai && dance && cyclone && mushin && shield && qi);
    const std::vector<std::pair<const char*, const engine::GameObject*>> links = {
        {"Issen slash", issen->SlashVfx.Prefab.Get()},
        {"volley arrow", volley->ProjectilePrefab()},
        {"ricochet arrow", ricochet->ProjectilePrefab()},
        {"kunai", kunai->KunaiPrefab()},
        {"kunai stuck", kunai->StuckVfxPrefab()},
        {"kunai blast", kunai->ExplosionVfxPrefab()},
        {"dance vanish", dance->VanishVfxPrefab()},
        {"dance hit", dance->HitVfxPrefab()},
        {"dance reappear", dance->reappearVfxPrefab.Get()},
        {"dance area", dance->AreaVfxPrefab()},
        {"cyclone", cyclone->CycloneVfxPrefab()},
        {"Mushin buff", mushin->BuffVfx.Prefab.Get()},
        {"shield", shield->ShieldVfx().Prefab.Get()},
        {"qi barrier", qi->BarrierVfx().Prefab.Get()},
        {"qi burst", qi->ExplosionVfxPrefab()},
    };
    // EXPECT rather than ASSERT, so one run names all the empty links.
    for (const auto& [what, link] : links) EXPECT_NE(link, nullptr) << what;

    // merge builds the union of the hero, arena and enemy names. A skill template that shares a
    // name with one of them fails, while names shared among those three folders are not looked at.
    std::set<std::string> others = TemplateNames(kContent / "HeroTemplates");
    others.merge(TemplateNames(kContent / "ArenaTemplates"));
    others.merge(TemplateNames(kContent / "EnemyTemplates"));
    for (const std::string& name : library->TemplateNames()) EXPECT_FALSE(others.contains(name)) << name;
}

class SkillTemplateSpawnTest : public testing::SkillTestHero {};

TEST_F(SkillTemplateSpawnTest, TheShippedShieldShowsACopyOfItsContentTemplate) {
    const std::shared_ptr<engine::TemplateLibrary> library =
        SkillTemplates::Load(kContent / "SkillTemplates");
    const std::shared_ptr<SkillDatabaseSO> skills = SkillDatabaseSO::Load(kContent, library.get());
    ASSERT_TRUE(skills);
    AbilityRuntimeInstance* instance = nullptr;
    // Attach takes the instance by reference and fills it in; it is the handle used to cast
    // further down.
    auto* logic = Attach<MagicShieldSkillLogic>(skills->GetSkill(SkillType::MagicShield), instance);
    ASSERT_NE(logic, nullptr);
    const std::shared_ptr<SkillVfxInstance> effect = logic->ShieldEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GameObject(), nullptr);
    // The suffix shows that the effect is an instantiated copy, not the template itself.
    EXPECT_EQ(effect->GameObject()->name(), "VFX/Skill/MagicShield(Clone)");
    EXPECT_NE(effect->GameObject()->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_FALSE(effect->GameObject()->activeSelf()) << "hidden until cast";
    // Made ready first, so the cast does not depend on the state the instance has after attaching.
    // The same effect object is then checked again: the cast shows the copy that already existed.
    instance->ForceReady();
    instance->Trigger();
    EXPECT_TRUE(effect->GameObject()->activeSelf());
}

}  // namespace
}  // namespace game
