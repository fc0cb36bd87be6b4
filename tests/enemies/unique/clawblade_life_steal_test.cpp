/*
 * Checks that a clawblade's attack gives it back a tenth of the health the hero actually lost,
 * capped at its spawn health. The fixture pairs a real hero of 100 health with a clawblade of 50
 * health and 30 damage, and the tests call its attack directly without running frames.
 */
#include <gtest/gtest.h>

#include "enemies/unique/enemy_normal_clawblade.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;

class ClawbladeTest : public ::testing::Test {
protected:
    ClawbladeTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->transform()->SetPosition(rig.heroPosition);
        heroStats = object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.Health = 100});
        EnemyConfigs config = EnemyRig::Config(50);
        config.Damage = 30;
        // Poison is switched on here so that its absence from the hero after a hit means
        // something.
        config.AttackStatusEffect = {.Enabled = true, .Effect = PlayerStatusEffectType::Poison};
        clawblade = testing::SpawnUnique<EnemyNormalClawblade>(rig, config);
    }

    EnemyRig rig;  // fills the hero slots first; the hero takes them over
    PlayerGameplayStats* heroStats = nullptr;
    PlayerControl* hero = nullptr;
    EnemyNormalClawblade* clawblade = nullptr;
};

// The wound leaves 50 - 20 = 30. The first hit takes 30 and returns 3, giving 33; two more give 39
// and leave the hero at 10.
TEST_F(ClawbladeTest, HealsByATenthOfTheHealthTheHeroLostUpToItsSpawnHealth) {
    clawblade->TakeDamage({.Damage = 20});
    clawblade->PerformAttack();
    EXPECT_FLOAT_EQ(hero->GetCombatStats()->Health(), 70.0f);
    EXPECT_FLOAT_EQ(clawblade->Stats().Health, 33.0f);
    EXPECT_FALSE(heroStats->HasActiveStatusEffect(PlayerStatusEffectType::Poison))
        << "its hits carry no status";

    clawblade->PerformAttack();
    clawblade->PerformAttack();
    EXPECT_FLOAT_EQ(clawblade->Stats().Health, 39.0f);
    clawblade->PerformAttack();  // only 10 left to lose: 1 back
    EXPECT_FLOAT_EQ(clawblade->Stats().Health, 40.0f);

    EnemyNormalClawblade* full = testing::SpawnUnique<EnemyNormalClawblade>(rig, EnemyRig::Config(50));
    // Refilled because a hero at 0 loses nothing, and the cap would go untested.
    hero->Init({.Health = 100});
    full->PerformAttack();
    EXPECT_FLOAT_EQ(full->Stats().Health, 50.0f) << "never above the health it spawned with";
}

TEST_F(ClawbladeTest, AHitTheHeroLosesNothingToHealsNothing) {
    // Wounded first, so that any healing would show below the cap.
    clawblade->TakeDamage({.Damage = 20});
    hero->GetCombatStats()->SetHealth(0);
    clawblade->PerformAttack();
    EXPECT_FLOAT_EQ(clawblade->Stats().Health, 30.0f);
}

}  // namespace
}  // namespace game
