/*
 * Checks the strike that hits around the hero the moment its instance is triggered. The fixture
 * registers the skill with the ability manager, which gives the instance its logic; a trigger then
 * damages the enemies known to the registry that stand within the attack range. The tests cover
 * the reach, the damage, the start of the cooldown and the effect of upgrades.
 */
#include "skills/heroes/engetsu_skill.h"

#include <gtest/gtest.h>

#include <memory>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_health.h"
#include "enemies/registry_test_enemies.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {
namespace {

class EngetsuSkillTest : public ::testing::Test {
protected:
    EngetsuSkillTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // Attack 10, effective range 2 × 1.5 = 3.
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        hero->GetCombatStats()->SetSkillDamageBonusPercent(50);  // ignored by the strike
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        skill->SkillCoolDown = 6;
        instance = abilities->RegisterAbility(skill, hero->gameObject());
    }

    // Health left to a fresh enemy after one forced strike. The enemy is synced into the registry
    // before the trigger, and earlier enemies in range are struck again too.
    float HealthAt(engine::Vector3 position) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(position, {});
        enemies->CompleteJobsAndSync(0.1f);
        instance->ForceReady();
        instance->Trigger();
        return testing::EnemyHealth(enemy);
    }

    // Declared first because members are initialised in order: the host is up before the objects
    // below are created, and is destroyed after them.
    engine::TestHost host{{.frameSeconds = 0.1f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<EngetsuSkill> skill = std::make_shared<EngetsuSkill>();
    AbilityRuntimeInstance* instance = nullptr;
};

TEST_F(EngetsuSkillTest, EveryActiveEnemyInRangeTakesOnePointEightTimesTheAttack) {
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->Logic(), nullptr) << "the factory makes the strike's logic";
    BaseEnemyControl* near = testing::SpawnTestEnemy({1, 0, 0}, {});
    // 2.99 and 3.01 bracket the effective range of 3.
    BaseEnemyControl* edge = testing::SpawnTestEnemy({0, 0, 2.99f}, {});
    BaseEnemyControl* outside = testing::SpawnTestEnemy({3.01f, 0, 0}, {});
    enemies->CompleteJobsAndSync(0.1f);
    instance->Trigger();
    // 1.8 × attack 10 = 18. If the hero's skill damage bonus of 50 % counted, the strike would
    // take 27.
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), 100 - 18);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(edge), 100 - 18);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(outside), 100) << "just outside the attack range";
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 6) << "the cooldown starts at the strike";
}

TEST_F(EngetsuSkillTest, DamageUpgradesAddTheirPercentOfTheAttack) {
    SkillUpgradeInfor upgrade;
    upgrade.PercentValue = 20;
    instance->ApplyUpgrade(upgrade);
    instance->ApplyUpgrade(upgrade);
    // Two upgrades of 20 % compound to 1.2 × 1.2 = 1.44, and the gain of 0.44 is added to the base
    // multiplier, not multiplied with it: 1.8 + 0.44 = 2.24.
    EXPECT_FLOAT_EQ(skill->GetDamageMultiplier(instance), 2.24f);
    EXPECT_FLOAT_EQ(HealthAt({1, 0, 0}), 100 - 22.4f);
    const std::vector<SkillDisplayStat> stats = skill->GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].Label, "Damage");
    // The display stats take no instance, so they stay at the base 1.8, shown as 180, whatever
    // upgrades were applied.
    EXPECT_FLOAT_EQ(stats[0].Value, 180);
}

}  // namespace
}  // namespace game
