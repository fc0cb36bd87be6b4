/*
 * Runs two enemies whose attack is to blow themselves up, and follows each life to one of its two
 * ends. If the blast goes off, a hero inside its radius is hit and the enemy dies without drops;
 * if the enemy is killed first, the hero is spared and the drops remain. The rig collects the hits
 * on the hero in heroHits, so the tests place the hero, step frames and then read that list beside
 * the enemy's own state.
 */
#include <gtest/gtest.h>

#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/enemy_bomba_bot.h"
#include "enemies/unique/enemy_normal_sapling.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;
using testing::SpawnUnique;

class BombaBotTest : public ::testing::Test {
protected:
    BombaBotTest() {
        // The hero is placed before any frame runs, so the bomber's first frame already finds a
        // target in reach and starts the cast.
        rig.heroPosition = {0.0f, 0.0f, 3.0f};  // within the default reach of 4
        bomber = SpawnUnique<EnemyBombaBot>(rig, EnemyRig::Config(50), [this](EnemyBombaBot& self) {
            self.attackIndicatorPrefab.SetTarget(testing::EffectTemplate("Marker"));
        });
    }

    EnemyRig rig;  // 0.05 s frames
    EnemyBombaBot* bomber = nullptr;
};

TEST_F(BombaBotTest, CastsUnderAMarkerOfTheBlastsSizeAndBlowsUpAfterTheCast) {
    rig.Frame(bomber);
    ASSERT_TRUE(bomber->IsCasting());
    ASSERT_NE(bomber->Indicator(), nullptr);
    // The scale is a diameter: 12 is twice the blast radius of 6, which the 5.9 and 6.1 cases
    // below bracket.
    EXPECT_EQ(bomber->Indicator()->transform()->localScale(), engine::Vector3(12.0f));
    EXPECT_TRUE(bomber->Indicator()->activeSelf());
    EXPECT_FALSE(bomber->CanMove());
    EXPECT_FALSE(bomber->CanReceiveKnockback());

    // Eight frames of 0.05 s leave the cast unfinished; the ninth brings it to 0.45 s, past 0.4333
    // s, and sets off the blast.
    rig.Run(bomber, 0.40f);  // 0.4 s of a 0.4333 s cast
    EXPECT_TRUE(bomber->IsCasting());
    EXPECT_TRUE(rig.heroHits.empty());
    rig.Frame(bomber);
    EXPECT_TRUE(bomber->IsDying());
    EXPECT_EQ(bomber->Indicator(), nullptr);
    ASSERT_EQ(rig.heroHits.size(), 1u);
    EXPECT_FLOAT_EQ(rig.heroHits[0].Damage, 7.0f);
    EXPECT_EQ(rig.heroHits[0].Source, DamageSource::EnemyAttack);
    EXPECT_FALSE(bomber->CanSpawnDropsOnDeath()) << "a bomber that blew up drops nothing";
}

TEST(BombaBotBlastTest, OnlyAHeroStillInsideTheBlastIsHit) {
    const struct {
        float distance;
        size_t hits;
    } cases[] = {{5.9f, 1}, {6.1f, 0}};
    EnemyRig rig;
    for (const auto& c : cases) {
        // Both cases share one rig, so without this the 6.1 case would still count the hit from
        // the 5.9 case.
        rig.heroHits.clear();
        rig.heroPosition = {0.0f, 0.0f, 1.0f};
        auto* bomber = SpawnUnique<EnemyBombaBot>(rig, EnemyRig::Config(50));
        rig.Frame(bomber);
        ASSERT_TRUE(bomber->IsCasting());
        // The hero moves only after the cast has begun, so it is the distance at the moment of the
        // blast that decides the hit.
        rig.heroPosition = {0.0f, 0.0f, c.distance};
        rig.Run(bomber, 0.5f);
        EXPECT_EQ(rig.heroHits.size(), c.hits) << c.distance;
        EXPECT_TRUE(bomber->IsDying()) << "it dies by its blast anyway";
        EXPECT_FALSE(bomber->CanSpawnDropsOnDeath());
    }
}

TEST_F(BombaBotTest, KilledWhileCastingItRemovesItsMarkerAndDrops) {
    rig.Frame(bomber);
    ASSERT_TRUE(bomber->IsCasting());
    bomber->TakeDamage({.Damage = 100});
    EXPECT_TRUE(bomber->IsDying());
    EXPECT_FALSE(bomber->IsCasting());
    EXPECT_EQ(bomber->Indicator(), nullptr);
    EXPECT_TRUE(bomber->CanSpawnDropsOnDeath());
    // Half a second outlasts the 0.4333 s cast, so a blast that survived the bomber's death would
    // show up in heroHits.
    rig.Run(bomber, 0.5f);
    EXPECT_TRUE(rig.heroHits.empty());
}

TEST_F(BombaBotTest, TheClipsHitFrameBlastsAtOnce) {
    rig.Frame(bomber);
    // Only one frame has run, far short of the cast time, so the blast here comes from the clip's
    // event and not from the timer.
    bomber->OnAnimationAttackHit();
    EXPECT_TRUE(bomber->IsDying());
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

TEST_F(BombaBotTest, OutOfReachItWalksOn) {
    // 4.5 is beyond the attack reach of 4 but inside the blast radius of 6, so it is the reach
    // that decides whether a cast starts.
    rig.heroPosition = {0.0f, 0.0f, 4.5f};
    bomber->ChangeState(bomber->AttackState());
    rig.Frame(bomber);
    EXPECT_FALSE(bomber->IsCasting());
    EXPECT_TRUE(bomber->IsInState(bomber->MovingState()));
}

TEST(SaplingTest, ItsAttackClipEndsInABlastThatDropsNothing) {
    EnemyRig rig;
    auto* sapling = SpawnUnique<EnemyNormalSapling>(rig, EnemyRig::Config(20));
    // The 3 s are an upper limit, so the test does not depend on the exact length of the attack
    // clip.
    ASSERT_TRUE(rig.RunUntil(
        sapling, [&] { return sapling->IsDying(); }, 3.0f));
    EXPECT_TRUE(sapling->HasDetonated());
    ASSERT_EQ(rig.heroHits.size(), 1u) << "the hero stands 1 away, inside the radius of 5";
    EXPECT_FALSE(sapling->CanSpawnDropsOnDeath());
}

TEST(SaplingTest, KilledBeforeItsBlastItDropsAndHurtsNobody) {
    EnemyRig rig;
    auto* sapling = SpawnUnique<EnemyNormalSapling>(rig, EnemyRig::Config(20));
    rig.Frame(sapling);
    sapling->TakeDamage({.Damage = 100});
    rig.Run(sapling, 1.5f);
    EXPECT_FALSE(sapling->HasDetonated());
    EXPECT_TRUE(sapling->CanSpawnDropsOnDeath());
    EXPECT_TRUE(rig.heroHits.empty());
}

}  // namespace
}  // namespace game
