/*
 * Hits two enemies that can turn damage away and checks what reaches their health, their
 * damage-over-time effects and their counters. One spends charges counted in its config; the other
 * dodges by a percentage set on the component before Init, fixed at 0 or 100 so that no result
 * depends on chance. The tests call TakeDamage directly and run no frames, so each change they see
 * happens inside that call. Both enemies are also hit while switched off, when nothing may change.
 */
#include <gtest/gtest.h>

#include "enemies/unique/enemy_elite_cryogor.h"
#include "enemies/unique/enemy_elite_kharvok.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;
using testing::SpawnUnique;

EnemyConfigs ShieldedConfig(int charges) {
    EnemyConfigs config = EnemyRig::Config(100);
    config.ShieldCharges = charges;
    return config;
}

TEST(CryogorTest, EachChargeSwallowsOneDamagingHitWhole) {
    EnemyRig rig;
    auto* cryogor = SpawnUnique<EnemyEliteCryogor>(rig, ShieldedConfig(3));
    cryogor->TakeDamage({.KnockbackDistance = 2});  // neither damage nor damage over time
    EXPECT_EQ(cryogor->ShieldCharges(), 3);
    // A charge absorbs both parts of a hit: the direct damage leaves health at 100 and no
    // damage-over-time effect starts. BlockCount rises in step with the hits, 1, 2, 3, while the
    // charges run down to none.
    for (int hit = 1; hit <= 3; ++hit) {
        cryogor->TakeDamage({.Damage = 10, .DotDamage = 2, .DotDuration = 3});
        EXPECT_FLOAT_EQ(cryogor->Stats().Health, 100.0f) << hit;
        EXPECT_EQ(cryogor->ActiveDotEffectCount(), 0u);
        EXPECT_EQ(cryogor->BlockCount(), hit);
    }
    EXPECT_FALSE(cryogor->HasShield());
    cryogor->TakeDamage({.Damage = 10});
    EXPECT_FLOAT_EQ(cryogor->Stats().Health, 90.0f);

    cryogor->ResetToBase();
    EXPECT_EQ(cryogor->ShieldCharges(), 3) << "every reset refills the charges";
}

TEST(CryogorTest, ASwitchedOffCryogorIgnoresHits) {
    EnemyRig rig;
    auto* cryogor = SpawnUnique<EnemyEliteCryogor>(rig, ShieldedConfig(1));
    cryogor->gameObject()->SetActive(false);
    cryogor->TakeDamage({.Damage = 10});
    EXPECT_EQ(cryogor->ShieldCharges(), 1) << "a pooled Cryogor spent a charge";
    EXPECT_EQ(cryogor->BlockCount(), 0);
}

class KharvokTest : public ::testing::Test {
protected:
    EnemyEliteKharvok* Spawn(float dodgePercent) {
        return SpawnUnique<EnemyEliteKharvok>(
            rig, EnemyRig::Config(100, 1, 1.5f, 1),
            [dodgePercent](EnemyEliteKharvok& self) { self.dodgeChancePercent = dodgePercent; });
    }
    EnemyRig rig;
};

TEST_F(KharvokTest, RushesUntilTheFirstDamagingHitItDoesNotDodge) {
    EnemyEliteKharvok* kharvok = Spawn(0);
    ASSERT_TRUE(kharvok->IsRushing());
    // The rush triples the speed: the base of 1 gives 3 here, and 1 again once a damaging hit ends
    // the rush.
    EXPECT_FLOAT_EQ(kharvok->Stats().MovementSpeed, 3.0f);
    kharvok->TakeDamage({.KnockbackDistance = 1});
    EXPECT_TRUE(kharvok->IsRushing()) << "a hit without damage keeps the rush";
    kharvok->TakeDamage({.Damage = 5});
    EXPECT_FALSE(kharvok->IsRushing());
    EXPECT_FLOAT_EQ(kharvok->Stats().MovementSpeed, 1.0f);
    EXPECT_FLOAT_EQ(kharvok->Stats().Health, 95.0f);
}

TEST_F(KharvokTest, ADodgeDropsTheHitWholeAndKeepsTheRush) {
    EnemyEliteKharvok* kharvok = Spawn(100);
    int dodges = 0;
    kharvok->onDodged += MulticastDelegate<>::Handler::Closure([&] { ++dodges; });
    kharvok->TakeDamage({.Damage = 5, .DotDamage = 1, .DotDuration = 2});
    EXPECT_EQ(dodges, 1);
    EXPECT_TRUE(kharvok->IsRushing());
    EXPECT_FLOAT_EQ(kharvok->Stats().Health, 100.0f);
    EXPECT_EQ(kharvok->ActiveDotEffectCount(), 0u);

    // The dodge chance is still 100, so a hit that got past the switched-off check would raise the
    // count to 2.
    kharvok->gameObject()->SetActive(false);
    kharvok->TakeDamage({.Damage = 5});
    EXPECT_EQ(dodges, 1) << "a switched-off Kharvok ignores hits";
}

TEST_F(KharvokTest, ExtrasThatTakeAllItsSpeedLeaveAStandingKharvok) {
    EnemyEliteKharvok* kharvok = Spawn(0);
    // Taking 50 from a base speed of 1 would give -49, so the result is held at 0. It has to stay
    // 0 both during the rush and after the hit that ends it.
    const EnemyStatsExtra slower{.MovementSpeedExtra = -50};
    kharvok->ApplyStatsExtra(&slower);
    EXPECT_FLOAT_EQ(kharvok->Stats().MovementSpeed, 0.0f);
    kharvok->TakeDamage({.Damage = 5});
    EXPECT_FLOAT_EQ(kharvok->Stats().MovementSpeed, 0.0f) << "it must never walk away from the hero";

    const EnemyStatsExtra faster{.MovementSpeedExtra = 1};
    // The reset brings the rush back and drops the earlier extras, which would otherwise still
    // hold the speed at 0. The new extra is added before the rush multiplies: (1 + 1) * 3 = 6.
    kharvok->ResetToBase();
    kharvok->ApplyStatsExtra(&faster);
    EXPECT_TRUE(kharvok->IsRushing());
    EXPECT_FLOAT_EQ(kharvok->Stats().MovementSpeed, 6.0f) << "the rush applies to the speed the extras left";
}

}  // namespace
}  // namespace game
