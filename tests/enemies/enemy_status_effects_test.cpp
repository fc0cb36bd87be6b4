/*
 * Checks the effects that others place on an enemy: slows, projectile damage reservations, stuns,
 * knock-ups and knockbacks. Each test spawns an enemy on a fresh rig, applies effects directly and
 * reads back its speed, flags or totals without stepping frames. Where time matters, the seconds
 * are handed to UpdateMovementSlow.
 */
#include <gtest/gtest.h>

#include "enemies/states/enemy_approach_states.h"
#include "enemy_test_rig.h"

namespace game {
namespace {

using testing::EnemyRig;

class EnemyStatusEffectsTest : public ::testing::Test {
protected:
    EnemyRig rig;
};

TEST_F(EnemyStatusEffectsTest, TheStrongestSlowAndTheLongestTimeWinThenTheSpeedReturns) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, 1, 1.5f, 4));
    enemy->ApplyMovementSlow(50, 2);
    EXPECT_EQ(enemy->Stats().MovementSpeed, 2);
    enemy->ApplyMovementSlow(25, 3);  // weaker: keeps 50 % and takes the longer time
    EXPECT_EQ(enemy->Stats().MovementSpeed, 2);
    enemy->ApplyMovementSlow(150, 0.5f);  // clamped to 100 %: the walk stops
    EXPECT_EQ(enemy->Stats().MovementSpeed, 0);
    // The last slow won by strength, but its 0.5 s did not shorten the 3 s already running: the
    // slow still holds after 2.9 s and is gone after 3.1 s.
    enemy->UpdateMovementSlow(2.9f);
    EXPECT_TRUE(enemy->IsSlowed());
    enemy->UpdateMovementSlow(0.2f);
    EXPECT_FALSE(enemy->IsSlowed());
    EXPECT_EQ(enemy->Stats().MovementSpeed, 4);

    enemy->ApplyMovementSlow(50, 1);
    enemy->ScaleMovementSpeed(3);  // a rush scales the unslowed speed too
    // Unslowed the speed is now 4 * 3 = 12, and the 50 % slow halves it to 6.
    EXPECT_EQ(enemy->Stats().MovementSpeed, 6);
    enemy->ClearMovementSlow();
    EXPECT_EQ(enemy->Stats().MovementSpeed, 12);
}

TEST_F(EnemyStatusEffectsTest, ReservationsRuleOutOtherShootersButNeverTheirOwner) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    // Two of the enemy's own components stand in for two shooters. Reserving all 100 health shuts
    // out the second, while the first is not held back by its own reservation.
    engine::Component* first = enemy->transform();
    engine::Component* second = enemy->GetEnemyAnimator();
    enemy->ReserveProjectileDamage(first, 100);
    EXPECT_FALSE(enemy->CanBeTargetedByProjectile());
    EXPECT_FALSE(enemy->CanBeTargetedByProjectileFor(second));
    EXPECT_TRUE(enemy->CanBeTargetedByProjectileFor(first));

    enemy->ReserveProjectileDamage(first, 30);  // replaces its earlier reservation
    enemy->ReserveProjectileDamage(second, -5);
    // The negative amount adds nothing, so only the 30 counts. Releasing twice below must not push
    // the total under 0.
    EXPECT_EQ(enemy->ReservedProjectileDamage(), 30);
    enemy->ReleaseProjectileDamage(first);
    enemy->ReleaseProjectileDamage(first);
    EXPECT_EQ(enemy->ReservedProjectileDamage(), 0);

    enemy->ReserveProjectileDamage(first, 60);
    enemy->gameObject()->SetActive(false);  // switched off, the enemy forgets its reservations
    EXPECT_EQ(enemy->ReservedProjectileDamage(), 0);
    EXPECT_FALSE(enemy->CanBeTargetedByProjectileFor(first));
}

TEST_F(EnemyStatusEffectsTest, StatusEffectsAreRefusedToTheDyingAndTheNonStunnable) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(10));
    EXPECT_FALSE(enemy->ApplyStun(0));
    EXPECT_FALSE(enemy->TryApplyKnockUp(-1, 1));
    enemy->ApplyImmediateDamage(20, false);
    ASSERT_TRUE(enemy->IsDying());
    EXPECT_FALSE(enemy->ApplyStun(1));
    EXPECT_FALSE(enemy->TryApplyKnockUp(1, 1));
    enemy->ApplyMovementSlow(50, 1);
    EXPECT_FALSE(enemy->IsSlowed());
}

TEST_F(EnemyStatusEffectsTest, AKnockbackLetsTheEnemyAttackAsSoonAsItIsBackInRange) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, 2));
    ASSERT_TRUE(enemy->IsInState(enemy->IdleState()));
    ASSERT_GT(enemy->IdleState()->AttackCooldown(), 0);
    enemy->ApplyKnockback(engine::Vector3(0, 0, -1), 0.5f);
    EXPECT_EQ(enemy->IdleState()->AttackCooldown(), 0);
    // Set to the whole interval of 2 s, which leaves 2 - 2 = 0 s to wait before the next attack.
    EXPECT_EQ(enemy->LastAttackDuration(), 2);
}

}  // namespace
}  // namespace game
