/*
 * Loads the shipped hero content from disk and checks that it fits together, then pins down a few
 * rules of the code that reads it. The fixture fills one config holder, and the content tests walk
 * its hero database, mastery tables, upgrade tables and level table from there. Templates are
 * loaded only by the test that instantiates heroes, which compares each copy with the config that
 * named it. ASSERT guards pointers and indexes that later lines use, and a failed one ends the
 * whole test; EXPECT lets the remaining heroes or rows still be checked. Two plain tests use small
 * hand-made values instead of the shipped files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_loading.h"
#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "config/level_exp_requirement_so.h"
#include "data/records/player_default_config.h"
#include "devtools/equipment/hero_critical_chance_check.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/hero_templates.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/collision/custom_cylinder_collider.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_upgrade_database_so.h"

namespace game {
namespace {

const std::filesystem::path kHeroContent = OSTIV_CONTENT_DIR;

// The number content's layer table gives a layer name, or -1.
int ShippedLayer(std::string_view name) {
    std::ifstream file(kHeroContent / "Layers.json");
    // With exceptions turned off, a missing or malformed file parses to a discarded value. That is
    // not an object, so the next check turns it into -1 instead of a throw.
    const nlohmann::json layers = nlohmann::json::parse(file, nullptr, false);
    if (!layers.is_object() || !layers.contains("Layers")) return -1;
    for (const nlohmann::json& layer : layers["Layers"])
        if (layer.value("Name", "") == name) return layer.value("Index", -1);
    return -1;
}

// Whether the object and every object under it stand on the layer.
bool WholeTreeOnLayer(const engine::GameObject& object, int layer) {
    // Recurses depth first and stops at the first object on another layer, so one stray child deep
    // in a model is enough to give false. A childless object is judged by its own layer alone.
    if (object.layer() != layer) return false;
    const engine::Transform* node = object.transform();
    for (int i = 0; i < node->childCount(); ++i)
        if (!WholeTreeOnLayer(*node->GetChild(i)->gameObject(), layer)) return false;
    return true;
}

// Returns the filled table by value so that the fixture can build its template library in a member
// initialiser, with the component types known before any template is loaded.
engine::ComponentTypes HeroTypes() {
    engine::ComponentTypes types;
    HeroTemplates::RegisterComponentTypes(types);
    return types;
}

class HeroContentTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the test host already exists when the
    // config object is created.
    HeroContentTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        LoadHeroContent(*holder, kHeroContent, nullptr);
    }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
    engine::TemplateLibrary library{HeroTypes()};
};

TEST_F(HeroContentTest, EveryShippedHeroIsPlayableWithATemplateThatCanFight) {
    ASSERT_NE(holder->HeroDatabase, nullptr);
    ASSERT_TRUE(holder->HeroDatabase->TryGetPlayableHero(4)) << "a new player's default hero";
    const engine::TemplateLibrary::LoadReport report = library.LoadFolder(kHeroContent / "HeroTemplates");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty error list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    const int mainCharacterLayer = ShippedLayer("MainCharacter");
    // A missing layer has to stop the test here, since -1 would make every layer comparison below
    // meaningless.
    ASSERT_GE(mainCharacterLayer, 0);
    for (const auto& hero : holder->HeroDatabase->HeroConfigs()) {
        // Adds the hero's name to every failure in this pass of the loop, as the checks themselves
        // mostly don't say which hero broke.
        SCOPED_TRACE(hero->HeroName());
        EXPECT_TRUE(hero->IsPlayable());
        EXPECT_NE(hero->LogicType(), HeroLogicType::None);
        EXPECT_GT(hero->ProjectileSpeed(), 0.0f);
        EXPECT_GT(hero->DeathPresentationDuration(), 0.0f);
        engine::GameObject* copy = library.Instantiate(hero->HeroPrefab(), {}, engine::IdentityRotation());
        ASSERT_NE(copy, nullptr);
        // The hero panel's camera draws only this layer.
        EXPECT_TRUE(WholeTreeOnLayer(*copy, mainCharacterLayer));
        const auto* control = copy->GetComponent<PlayerControl>();
        ASSERT_NE(control, nullptr);
        // The template carries its own hero id, separate from the config's, and the two must
        // agree.
        EXPECT_EQ(control->heroId, hero->HeroID());
        // References between components have to lead to the copy's own parts. Comparing with what
        // the copy itself holds catches a reference that was left empty or leads to another
        // object.
        EXPECT_EQ(control->playerStats.Get(), copy->GetComponent<PlayerGameplayStats>());
        ASSERT_NE(control->customCollider.Get(), nullptr);
        EXPECT_GT(control->customCollider->radius, 0.0f);
        ASSERT_NE(control->visual.Get(), nullptr);
        EXPECT_NE(control->visual.Get(), copy->transform()) << "a visual child of its own";
        ASSERT_NE(control->projectileSpawnPoint.Get(), nullptr);
        EXPECT_EQ(control->projectileSpawnPoint->parent(), copy->transform());
        EXPECT_NE(control->visual->Find("Socket_RightHand"), nullptr);
        ASSERT_NE(control->playerAnimator.Get(), nullptr);
        const engine::anim::Animator* animator = control->playerAnimator->Animator();
        ASSERT_NE(animator, nullptr) << "the animator beside the hero's animator wrapper";
        const engine::anim::AnimatorControllerPtr& controller = animator->controller();
        ASSERT_NE(controller, nullptr);
        // These states are looked up by the hash of their name, so a renamed state in the content
        // shows up as a negative index. The length check also rejects a state that exists but has
        // no playing time.
        for (const char* state : {"Idle", "Die", "Revive", "DefaultShoot_execute"}) {
            const int index = controller->FindState(engine::StateNameToId(state));
            // Must be an ASSERT: a negative index cast to size_t becomes a huge one, and the next
            // line would read far outside the state list.
            ASSERT_GE(index, 0) << state;
            EXPECT_GT(controller->states()[static_cast<size_t>(index)].length, 0.0f) << state;
        }
        // No new index check is needed, because the loop above has already ended the test if this
        // state is missing.
        const auto& attack = controller->states()[static_cast<size_t>(
            controller->FindState(engine::StateNameToId("DefaultShoot_execute")))];
        ASSERT_FALSE(attack.events.empty());
        // The first event must fall strictly inside the clip: 0.4 passes, while 0.0 and 1.0 fail.
        EXPECT_GT(attack.events[0].normalizedTime, 0.0f);
        EXPECT_LT(attack.events[0].normalizedTime, 1.0f);
    }
}

// Every hero's asset record names his tables: a mastery table from level 2 to 10 bought with diamonds that
// unlocks each of his own skills once, and, for a hero with skills of his own, an upgrade table of valid
// upgrades for exactly those skills.
TEST_F(HeroContentTest, EveryShippedHeroHasHisMasteryAndSkillUpgradeTables) {
    ASSERT_NE(holder->HeroDatabase, nullptr);
    ASSERT_NE(holder->SkillDatabase, nullptr);
    EXPECT_EQ(holder->HeroDatabase->HeroAssets().size(), holder->HeroDatabase->HeroConfigs().size());
    for (const auto& hero : holder->HeroDatabase->HeroConfigs()) {
        SCOPED_TRACE(hero->HeroName());
        EXPECT_FALSE(hero->HeroKey().empty());
        EXPECT_FALSE(hero->UnlockedHeroIcon().empty());
        EXPECT_FALSE(hero->LockedHeroIcon().empty());
        EXPECT_GE(hero->UnlockGemCost(), 0);
        const std::vector<std::shared_ptr<BaseAbilities>>& own = hero->ExclusiveSkills();
        // Compares the resolved skills with the raw list in the hero's data. If three are listed
        // and one isn't found, the sizes differ as 2 against 3.
        EXPECT_EQ(own.size(), hero->Data().ExclusiveSkills.size())
            << "every own skill is in the skill database";

        ASSERT_NE(hero->MasteryConfig(), nullptr);
        std::vector<std::shared_ptr<BaseAbilities>> unlocked;
        // Nine steps, all of which must exist and cost diamonds. A step either unlocks a skill,
        // collected here in level order, or must carry a value other than zero.
        for (int level = 2; level <= 10; ++level) {
            const HeroMasteryLevelConfig* step = hero->MasteryConfig()->TryGetLevel(level);
            ASSERT_NE(step, nullptr) << level;
            EXPECT_GT(step->DiamondCost, 0) << level;
            if (step->UpgradeType == HeroMasteryUpgradeType::UnlockSkill)
                unlocked.push_back(step->UnlockSkill);
            else
                EXPECT_NE(step->Value, 0.0f) << level;
        }
        // The table holds what is bought, and level 1 is where a hero starts, so it must have no
        // entry.
        EXPECT_EQ(hero->MasteryConfig()->TryGetLevel(1), nullptr);
        // Shared pointers compare by address, so this asks for the same skill objects in the same
        // order, with none repeated or left out. For a hero without own skills both lists must be
        // empty.
        EXPECT_EQ(unlocked, own);

        if (own.empty()) {
            // A hero without own skills must have no upgrade table at all, not merely an empty
            // one.
            EXPECT_EQ(hero->SkillUpgradeDatabase(), nullptr);
            continue;
        }
        const std::shared_ptr<SkillUpgradeDatabaseSO>& upgrades = hero->SkillUpgradeDatabase();
        ASSERT_NE(upgrades, nullptr);
        EXPECT_TRUE(upgrades->AllowUpgrade());
        EXPECT_EQ(upgrades->GetSkills(), own);
        for (const auto& skill : own) {
            // Each own skill needs at least one upgrade for damage and one for cooldown; other
            // stat types are left open.
            for (const SkillStatType type : {SkillStatType::Damage, SkillStatType::Cooldown})
                EXPECT_TRUE(upgrades->HasAnyUpgrade(skill.get(), type)) << skill->Name;
            // Validate gives an empty optional for a sound upgrade and a value otherwise.
            for (const SkillUpgradeEntry& entry : *upgrades->GetUpgradesForSkill(skill.get()))
                EXPECT_EQ(entry.UpgradeInfo().Validate(), std::nullopt) << skill->Name;
        }
    }
}

TEST_F(HeroContentTest, TheShippedBaseCriticalChancesArePercent) {
    ASSERT_NE(holder->PlayerDefaultConfig, nullptr);
    // Chances are written as percent, so 5 means five in a hundred and 0.05 would be the same
    // chance wrongly written as a fraction.
    EXPECT_GE(holder->PlayerDefaultConfig->CriticalChange, 1);
    const std::vector<std::string> fractions =
        FindFractionalCriticalChances(holder->PlayerDefaultConfig.get(), holder->HeroDatabase.get());
    EXPECT_TRUE(fractions.empty()) << fractions.front();
}

TEST(HeroCriticalChanceCheckTest, AChanceBetweenZeroAndOneIsTakenForAFraction) {
    // Only values strictly between 0 and 1 are reported. Both ends pass, and so does -0.5, which
    // is no fraction in this sense.
    for (const auto& [chance, rejected] : {std::pair{0.1f, true},
                                           {0.99f, true},
                                           {0.0f, false},
                                           {1.0f, false},
                                           {10.0f, false},
                                           {-0.5f, false}}) {
        const PlayerDefaultConfigSO defaults{.CriticalChange = chance};
        // Either source may be null and is then passed over. With only the defaults given, one bad
        // chance yields exactly one message.
        EXPECT_EQ(FindFractionalCriticalChances(&defaults, nullptr).size(), rejected ? 1u : 0u) << chance;
    }
    EXPECT_TRUE(FindFractionalCriticalChances(nullptr, nullptr).empty());
}

TEST_F(HeroContentTest, TheShippedLevelTableAsksMoreForEachLevel) {
    ASSERT_NE(holder->LevelExpRequirement, nullptr);
    // Starting from 0 makes level 1 ask for more than nothing. Equal neighbours fail too, since
    // each level must strictly exceed the one before.
    float previous = 0;
    for (int level = 1; level <= 40; ++level) {
        const float required = holder->LevelExpRequirement->GetRequiredExp(level);
        EXPECT_GT(required, previous) << level;
        previous = required;
    }
}

TEST(HeroConfigTest, APlayableHeroHasAPositiveIdAndATemplate) {
    struct Row {
        int id;
        const char* templateName;
        bool playable;
    };
    // One row meets both conditions, and each of the others breaks just one: an id of 0, then an
    // empty template name.
    for (const Row& row : {Row{1, "Hero_1", true}, Row{0, "Hero_0", false}, Row{1, "", false}}) {
        HeroConfig hero(HeroData{.HeroID = row.id});
        // Passes the hero's own data back unchanged, so this call adds only the asset record with
        // the template name.
        hero.Set(hero.Data(),
                 std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroPrefab = row.templateName}));
        EXPECT_EQ(hero.IsPlayable(), row.playable) << row.id << " '" << row.templateName << "'";
    }
}

}  // namespace
}  // namespace game
