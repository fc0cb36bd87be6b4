/*
 * Exercises the states a single enemy moves through: idle, walking, attacking, flinching, stunned
 * and knocked up. An EnemyRig supplies the hero, the clock and the frames; a test spawns an enemy,
 * advances it with Frame, Run or RunUntil, then asks which state it is in and how long that state
 * still lasts. Stun and knock-up do not run side by side: the stun's time is set aside as a
 * pending duration and taken up once the enemy is down again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_named_attack_state.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemy_test_rig.h"
#include "engine/anim/state_name_hash.h"

namespace game {
namespace {

using testing::EnemyOptions;
using testing::EnemyRig;

class EnemyStatesTest : public ::testing::Test {
protected:
    // The times of the hero's hits over a stretch of fighting in range.
    std::vector<float> HitTimes(BasicEnemy* enemy, float seconds) {
        std::vector<float> times;
        // The end is fixed on entry while each Frame advances rig.time. Several hits within one
        // frame give a single time.
        for (float end = rig.time + seconds; rig.time < end;) {
            const size_t before = rig.heroHits.size();
            rig.Frame(enemy);
            if (rig.heroHits.size() > before) times.push_back(rig.time);
        }
        return times;
    }

    EnemyRig rig;
};

TEST_F(EnemyStatesTest, AttacksFollowTheIntervalWhateverTheClipLength) {
    struct Row {
        float ratePunch;
        float interval;
        float attackDuration;
    };
    // RatePunch 2 plays the 0.8 s clip at half speed (1.6 s) and waits 0.4 s; 0 or less means 1 s.
    const Row rows[] = {{2, 2, 1.6f}, {0, 1, 0.8f}, {-3, 1, 0.8f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratePunch);
        BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, row.ratePunch));
        // Five intervals must bring at least four hits, which gives three gaps or more to measure.
        const std::vector<float> hits = HitTimes(enemy, 5 * row.interval);
        ASSERT_GE(hits.size(), 4u);
        // The clip's end and the idle wait's end are each seen on the frame after they fall due.
        const float lateness = 2 * rig.host.frameSeconds() + 1e-3f;
        for (size_t i = 1; i < hits.size(); ++i) {
            EXPECT_GE(hits[i] - hits[i - 1], row.interval - 1e-3f) << i;
            EXPECT_LE(hits[i] - hits[i - 1], row.interval + lateness) << i;
        }
        EXPECT_NEAR(enemy->LastAttackDuration(), row.attackDuration, 1e-4);
        // Switched off so that this enemy's hits do not mix with the times measured for the next
        // row.
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyStatesTest, ExactlyAtRangeAttacksAndAHairBeyondWalks) {
    struct Row {
        float heroDistance;
        bool walks;
    };
    const Row rows[] = {{2.0f, false}, {std::nextafter(2.0f, 3.0f), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.heroDistance);
        BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, 1, 2));
        rig.heroPosition = engine::Vector3(0, 0, row.heroDistance);
        rig.Frame(enemy);
        EXPECT_EQ(enemy->IsInState(enemy->MovingState()), row.walks);
        // The enemy in range must attack within 2 s. The one a single float step too far away must
        // not have attacked by then, so being in MovingState does not by itself carry it into
        // range here.
        EXPECT_EQ(rig.RunUntil(
                      enemy, [&] { return enemy->IsInState(enemy->AttackState()); }, 2),
                  !row.walks);
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyStatesTest, AnUntargetableHeroHoldsEnemiesInRange) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    rig.heroUntargetable = true;
    rig.Run(enemy, 2);
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
    rig.heroUntargetable = false;
    rig.Frame(enemy);
    EXPECT_TRUE(enemy->IsInState(enemy->AttackState()));  // the cooldown ran out while it held
}

TEST_F(EnemyStatesTest, WalkingStartsWhereTheEnemyStands) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    enemy->transform()->SetPosition(engine::Vector3(5, 0, 0));
    // A leftover value that entering MovingState has to reset; otherwise the new walk would begin
    // as if 3 s of it had already passed.
    enemy->MovementTimer = 3;
    rig.Frame(enemy);
    ASSERT_TRUE(enemy->IsInState(enemy->MovingState()));
    EXPECT_EQ(enemy->StartMovingPosition, engine::Vector3(5, 0, 0));
    EXPECT_EQ(enemy->MovementTimer, 0);
}

TEST_F(EnemyStatesTest, AStunDuringAKnockUpWaitsForItsEnd) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    engine::Transform* model = enemy->GetEnemyAnimator()->transform();
    ASSERT_TRUE(enemy->TryApplyKnockUp(1, 2));
    rig.Run(enemy, 0.5f);
    EXPECT_NEAR(model->localPosition().y, 2, 1e-4);  // the model peaks half way; the enemy stays down
    EXPECT_EQ(enemy->transform()->position().y, 0);

    EXPECT_TRUE(enemy->ApplyStun(0.6f));
    EXPECT_TRUE(enemy->IsKnockedUp());
    // The stun keeps its full 0.6 s for as long as the knock-up lasts; its time does not run in
    // the meantime.
    EXPECT_EQ(enemy->PendingStunDuration(), 0.6f);
    rig.Run(enemy, 0.5f);
    // The knock-up's 1 s is used up by now, and the extra 0.1 s covers the frame on which its end
    // is noticed.
    ASSERT_TRUE(rig.RunUntil(
        enemy, [&] { return !enemy->IsKnockedUp(); }, 0.1f));
    EXPECT_EQ(model->localPosition(), engine::Vector3(0.0f));
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
    rig.Frame(enemy);  // the held-back stun starts on the next frame
    EXPECT_TRUE(enemy->IsStunned());
    // The frame that starts the stun already takes its own length off the remaining time.
    EXPECT_NEAR(enemy->StunnedState()->Remaining(), 0.6f - rig.host.frameSeconds(), 1e-4);
}

TEST_F(EnemyStatesTest, AKnockUpDuringAStunResumesTheStunAfterwards) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    ASSERT_TRUE(enemy->ApplyStun(2));
    rig.Run(enemy, 0.5f);
    ASSERT_TRUE(enemy->TryApplyKnockUp(0.5f, 0));
    // Of the 2 s stun 0.5 s is spent, so 1.5 s is set aside and must carry on after the knock-up.
    EXPECT_NEAR(enemy->PendingStunDuration(), 1.5f, 1e-4);
    ASSERT_TRUE(rig.RunUntil(
        enemy, [&] { return !enemy->IsKnockedUp(); }, 0.6f));
    rig.Frame(enemy);
    EXPECT_TRUE(enemy->IsStunned());
    EXPECT_NEAR(enemy->StunnedState()->Remaining(), 1.5f - rig.host.frameSeconds(), 1e-4);
}

TEST_F(EnemyStatesTest, ExtendingLengthensOnlyWhenTheNewTimeIsLonger) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    ASSERT_TRUE(enemy->ApplyStun(1));
    rig.Run(enemy, 0.5f);
    // Returns true although nothing changes, because 0.2 s is shorter than the 0.5 s left. The 0.8
    // s that follows replaces the remainder; adding to it would give 1.3 s.
    EXPECT_TRUE(enemy->ApplyStun(0.2f));
    EXPECT_NEAR(enemy->StunnedState()->Remaining(), 0.5f, 1e-4);
    EXPECT_TRUE(enemy->ApplyStun(0.8f));
    EXPECT_NEAR(enemy->StunnedState()->Remaining(), 0.8f, 1e-4);

    ASSERT_TRUE(enemy->TryApplyKnockUp(0.01f, 0));  // the shortest knock-up is 0.05 s
    EXPECT_NEAR(enemy->KnockedUpState()->Remaining(), 0.05f, 1e-6);
    EXPECT_TRUE(enemy->TryApplyKnockUp(0.3f, 0));
    EXPECT_NEAR(enemy->KnockedUpState()->Remaining(), 0.3f, 1e-6);
}

TEST_F(EnemyStatesTest, AnAnimatorOnTheRootFlinchesWithoutRising) {
    EnemyOptions options;
    // Leaves room for an animator on the enemy's own object. Its transform is then the enemy's, so
    // raising the model by 3 would lift the enemy itself; the flinch clip has to play without any
    // rise.
    options.animator = false;
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100), options);
    auto* animator = enemy->gameObject()->AddComponent<engine::anim::Animator>();
    animator->SetController(testing::EnemyController());
    auto* driver = enemy->gameObject()->AddComponent<EnemyAnimator>();
    enemy->enemyAnimator.SetTarget(driver);
    ASSERT_TRUE(enemy->TryApplyKnockUp(1, 3));
    rig.Run(enemy, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, engine::StateNameToId("Take Damage"));
    EXPECT_EQ(enemy->transform()->position(), engine::Vector3(0.0f));
    // 0.5 s and 0.55 s together pass the end of the 1 s knock-up by 0.05 s.
    rig.Run(enemy, 0.55f);
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
}

TEST_F(EnemyStatesTest, ASecondHitRestartsTheFlinch) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    enemy->ApplyImmediateDamage(1, false);
    rig.Run(enemy, 0.2f);
    enemy->ApplyImmediateDamage(1, false);
    rig.Run(enemy, 0.2f);
    // This is 0.4 s after the first hit but 0.2 s after the second. The flinch is over 0.1 s
    // later, so it lasts 0.3 s at most, and without a restart it would have ended before this
    // check.
    EXPECT_TRUE(enemy->IsInState(enemy->TakeDamageState()));
    rig.Run(enemy, 0.1f);
    EXPECT_FALSE(enemy->IsInState(enemy->TakeDamageState()));
}

TEST_F(EnemyStatesTest, FreezingForTheHerosDeathReturnsToIdle) {
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100));
    ASSERT_TRUE(rig.RunUntil(enemy, [&] { return enemy->IsInState(enemy->AttackState()); }));
    enemy->FreezeCombatForPlayerDeath();
    EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
}

TEST_F(EnemyStatesTest, ANamedAttackWithoutAnimatorEndsAfterTheGracePlusTheInterval) {
    EnemyOptions options;
    options.animator = false;
    options.attackStateName = "Slam";
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, 0.5f), options);
    ASSERT_TRUE(rig.RunUntil(enemy, [&] { return enemy->IsInState(enemy->AttackState()); }));
    // The loop below gives up 5 s after this time, so an attack that does not end fails the check
    // instead of hanging the test.
    const float start = rig.time;
    while (enemy->IsInState(enemy->AttackState()) && rig.time < start + 5) rig.Frame(enemy);
    // With no clip to follow, the state lasts 0.25 s of grace plus the interval of 0.5 s, 0.75 s
    // in all, give or take one and a half frames.
    EXPECT_NEAR(rig.time - start, 0.25f + 0.5f, rig.host.frameSeconds() * 1.5f);
}

TEST_F(EnemyStatesTest, ANamedAttackReachingItsClipEndsWithTheClip) {
    EnemyOptions options;
    options.attackStateName = "Slam";
    options.controller = testing::EnemyController(0.6f, "Slam");
    BasicEnemy* enemy = rig.Spawn(EnemyRig::Config(100, 3), options);
    ASSERT_TRUE(rig.RunUntil(enemy, [&] { return enemy->IsInState(enemy->AttackState()); }));
    const float start = rig.time;
    while (enemy->IsInState(enemy->AttackState()) && rig.time < start + 5) rig.Frame(enemy);
    // The clip plays at the attack-speed factor of 1/3: 1.8 s, well before the 3 s fallback.
    EXPECT_NEAR(rig.time - start, 1.8f, rig.host.frameSeconds() * 2.5f);
    // The recorded duration is the clip's own 0.6 s, not the 1.8 s it took to play.
    EXPECT_NEAR(enemy->LastAttackDuration(), 0.6f, 1e-4);
    EXPECT_EQ(rig.heroHits.size(), 1u);
}

}  // namespace
}  // namespace game
