/*
 * Checks a slash skill that damages the enemies in a rectangle in front of the hero. A test
 * registers the shared skill on the hero through the abilities manager, casts it by triggering the
 * runtime instance that comes back, then reads enemy health or the transform of the slash effect.
 * The skill object holds the tunable numbers, and the instance collects upgrades and stat bonuses
 * on top of them. Enemies have to be spawned and synced before the cast.
 */
#include "skills/heroes/issen_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_upgrade_infor.h"
#include "skills/framework/skill_vfx_instance.h"

namespace game {
namespace {

// A hero of attack 10 at the origin facing +z; a slash of width 2 and length 5.
class IssenSkillTest : public ::testing::Test {
protected:
    IssenSkillTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        // With this bonus a hit would take 37.5 instead of 25, so a health of 75 also shows that
        // it is left out.
        hero->GetCombatStats()->SetSkillDamageBonusPercent(50);  // never applies
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        skill->BaseWidth = 2;
        skill->BaseLength = 5;
    }

    // The result can be null, so callers assert it before use.
    AbilityRuntimeInstance* Register() { return abilities->RegisterAbility(skill, hero->gameObject()); }

    // Members are built in declaration order, so the host is running before the abilities object
    // below is created. The constructor body comes last and can already use the skill.
    engine::TestHost host{{.frameSeconds = 0.1f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<IssenSkill> skill = std::make_shared<IssenSkill>();
};

TEST_F(IssenSkillTest, EveryEnemyInTheRectangleAheadTakesOneHitOfTwoAndAHalfTimesTheAttack) {
    struct Case {
        engine::Vector3 at;
        bool hit;
    };
    // The edges belong to the rectangle: z from 0 to 5 and x from -1 to 1, half of the width 2 on
    // either side. Height plays no part, so the enemy 4 up at z 2 is hit.
    const std::vector<Case> cases = {{{0, 0, 5}, true},      {{0, 0, 0}, true}, {{0, 0, -0.01f}, false},
                                     {{0, 0, 5.01f}, false}, {{1, 0, 3}, true}, {{-1, 0, 3}, true},
                                     {{1.01f, 0, 3}, false}, {{0, 4, 2}, true}, {{-1.01f, 0, 1}, false}};
    AbilityRuntimeInstance* instance = Register();
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->Logic(), nullptr) << "the factory makes the slash's logic";
    std::vector<BaseEnemyControl*> spawned;
    for (const Case& c : cases) spawned.push_back(testing::SpawnTestEnemy(c.at, {}));
    enemies->CompleteJobsAndSync(0.1f);
    instance->Trigger();
    for (size_t i = 0; i < cases.size(); ++i) {
        const float health = spawned[i]->HealthPercent() * spawned[i]->MaxHealth();
        // One hit takes 10 * 2.5 = 25 of 100. A second hit on the same enemy would leave 50.
        EXPECT_FLOAT_EQ(health, cases[i].hit ? 75.0f : 100.0f)
            << cases[i].at.x << " " << cases[i].at.y << " " << cases[i].at.z;
    }
    EXPECT_FLOAT_EQ(instance->Logic()->GetCastRange(99), 5) << "the slash's length, not the attack range";
}

TEST_F(IssenSkillTest, DamageUpgradesAddAndTheStatsFollowTheirKeys) {
    AbilityRuntimeInstance* instance = Register();
    ASSERT_NE(instance, nullptr);
    SkillUpgradeInfor upgrade;
    upgrade.PercentValue = 20;
    instance->ApplyUpgrade(upgrade);
    // The 20 percent is added to the base, 2.5 + 0.2 = 2.7. Scaling the base by it would give 3.
    EXPECT_FLOAT_EQ(skill->GetDamageMultiplier(instance), 2.7f);
    instance->AddSpecialStatBonus(IssenSkill::KEY_HITBOX_LENGTH, -6);
    // The bonus of -6 on the length 5 is taken as it is, 5 - 6.
    EXPECT_FLOAT_EQ(skill->GetLength(instance), -1) << "no lower bound";
    EXPECT_FLOAT_EQ(skill->GetBaseStatValue(IssenSkill::KEY_HITBOX_WIDTH), 2);
}

// The effect covers what is left of the length beyond its z offset. Offset 1 leaves 4, so the x
// scale is 2 * 4 = 8 and z is 1 + 80 = 81. A negative offset does not lengthen it: -1 still gives
// 5. Offset 8 would leave -3 and is held at 0.01. The z scale is the authored 3 times the width 2,
// while the x offset and the y scale stay as authored.
TEST_F(IssenSkillTest, TheSlashStretchesOverTheRectangleAndShrinksToAHundredthBehindItsOffset) {
    struct Case {
        float z0;
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    // Authored scale (2, 1, 3); width 2, length 5.
    const std::vector<Case> cases = {{1, {0.5f, 0, 1 + 4 * 2 * 10.0f}, {8, 1, 6}},
                                     {-1, {0.5f, 0, -1 + 5 * 2 * 10.0f}, {10, 1, 6}},
                                     {8, {0.5f, 0, 8 + 0.01f * 2 * 10.0f}, {0.02f, 1, 6}}};
    for (const Case& c : cases) {
        engine::GameObject* prefab = engine::GameObject::Create("slash");
        prefab->transform()->SetLocalScale({2, 1, 3});
        skill->SlashVfx.Prefab = prefab;
        skill->SlashVfx.Offset = {0.5f, 0, c.z0};
        // The effect is expected to exist before the cast, so its prefab and offset are set before
        // registering.
        AbilityRuntimeInstance* instance = Register();
        ASSERT_NE(instance, nullptr);
        auto* logic = dynamic_cast<IssenSkillLogic*>(instance->Logic());
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(logic->SlashEffect(), nullptr);
        instance->Trigger();
        const engine::Transform* slash = logic->SlashEffect()->Transform();
        ASSERT_NE(slash, nullptr);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(slash->localPosition()[axis], c.position[axis], 1e-4f) << c.z0 << " " << axis;
            EXPECT_NEAR(slash->localScale()[axis], c.scale[axis], 1e-4f) << c.z0 << " " << axis;
        }
        // Clears the hero's abilities so that the next pass registers the same skill afresh with
        // its new prefab and offset.
        abilities->UnregisterAllAbilities(hero->gameObject());
    }
}

}  // namespace
}  // namespace game
