/*
 * Drives a hero through the idle, turn and basic attack states and checks when each one hands over
 * to the next. A test builds a hero with or without an animator, puts it into a state with
 * ChangeState or leaves it idle, then advances it by frames or direct OnUpdate calls and looks at
 * the outcome. The attack state asks the recording logic how many hits to fire and under which
 * conditions, and reports the hits and the end of the sequence back to it, so the tests read their
 * results there.
 */
#include "hero/states/player_basic_attack_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_turn_state.h"
#include "hero_state_test.h"

namespace game {
namespace {

// A weapon logic whose basic attack is set by the test; it records the hits.
struct RecordingLogic : HeroBaseLogic {
    RecordingLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
    // Adds no states; the tests use the BasicAttackState() that comes with the base class.
    void OnInitStates() override {}
    int BasicAttackHitCount() const override { return hitCount; }
    bool BasicAttackHitsShareAnimation() const override { return share; }
    bool BasicAttackRequiresAnimationEvents() const override { return requireEvents; }
    bool RefreshBasicAttackTargetsPerHit() const override { return refresh; }
    // Keeps the index alone: the entries show which hits fired and in what order, while the
    // targets are ignored.
    void PerformBasicAttackHit(const std::vector<BaseEnemyControl*>&, int hitIndex) override {
        hits.push_back(hitIndex);
    }
    void OnBasicAttackSequenceCompleted() override { ++completed; }

    // The overrides read these fields when they are called, so a test can set them after MakeHero,
    // provided it does so before the attack starts.
    int hitCount = 1;
    bool share = false;
    bool requireEvents = false;
    bool refresh = false;
    std::vector<int> hits;
    int completed = 0;
};

class PlayerBasicAttackStateTest : public testing::HeroStateTest<RecordingLogic> {
protected:
    // An eighth of a second is exact in binary, so eight frames add up to exactly 1 s and the
    // frame counts below need no rounding slack.
    PlayerBasicAttackStateTest() : HeroStateTest(0.125f) {}
    // Hands the base fixture a controller with an idle loop and a half-second attack clip, or null
    // for a hero whose attack must be timed without a clip. The clip's speed comes from
    // attackspeed, which starts at 1.
    void MakeHero(bool withAnimator) {
        const nlohmann::json controller{
            {"name", "hero"},
            {"parameters",
             {{{"name", "vel"}, {"type", "float"}, {"default", 0}},
              {{"name", "attackspeed"}, {"type", "float"}, {"default", 1}}}},
            {"states",
             {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}},
              {{"name", "DefaultShoot_execute"}, {"length", 0.5}, {"speedParameter", "attackspeed"}}}}};
        HeroStateTest::MakeHero(withAnimator ? &controller : nullptr);
    }
};

TEST_F(PlayerBasicAttackStateTest, TheCooldownFollowsTheClipOnceItPlays) {
    MakeHero(true);
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(logic->BasicAttackState());
    EXPECT_EQ(hero->BasicAttackCooldownRemaining, 1) << "the attack interval until the clip plays";
    // One frame of the 0.5 s clip has played: 0.5 - 0.125 = 0.375.
    Frame();
    EXPECT_NEAR(hero->BasicAttackCooldownRemaining, 0.375f, 1e-4f) << "the clip's remaining time";
    Frame();
    Frame();
    EXPECT_TRUE(logic->hits.empty());
    // The fourth frame completes the clip, 4 x 0.125 = 0.5 s.
    Frame();
    EXPECT_EQ(logic->hits, std::vector<int>{0}) << "fired when the clip ends";
    EXPECT_EQ(hero->CurrentState(), hero->TurnState()) << "a target remains in range";
}

TEST_F(PlayerBasicAttackStateTest, ReplacingTheLogicMidAttackLeavesItsStateFirst) {
    MakeHero(false);
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(logic->BasicAttackState());
    hero->SetLogic(std::make_unique<RecordingLogic>());
    EXPECT_EQ(hero->CurrentState(), hero->IdleState()) << "the destroyed attack state is no longer current";
    // One update after the swap would reach into the destroyed state if the hero still held it.
    Frame();
}

TEST_F(PlayerBasicAttackStateTest, WithoutAnAnimatorTheFallbackDurationTimesTheAttack) {
    MakeHero(false);
    hero->ChangeState(logic->BasicAttackState());
    // Seven frames make 0.875 s; the eighth reaches the full second at which the hit is due.
    for (int frame = 0; frame < 7; ++frame) Frame();
    EXPECT_TRUE(logic->hits.empty());
    Frame();
    EXPECT_EQ(logic->hits, std::vector<int>{0});
}

TEST_F(PlayerBasicAttackStateTest, HowTheHitsOfAnAttackFire) {
    struct Case {
        const char* what;
        int hitCount;
        bool share, requireEvents, refresh, killTarget;
        size_t expectedHits;
        bool endsIdle;
    };
    // No row has an animator, so no animation event can arrive in the second one.
    const std::vector<Case> cases = {
        {"forty shared hits count as thirty and fire together", 40, true, false, false, false, 30, false},
        {"an attack that needs events ends without them unfired", 1, false, true, false, false, 0, true},
        {"refreshed targets all dead: idle", 1, false, false, true, true, 0, true},
    };
    for (const Case& c : cases) {
        MakeHero(false);
        logic->hitCount = c.hitCount;
        logic->share = c.share;
        logic->requireEvents = c.requireEvents;
        logic->refresh = c.refresh;
        hero->ChangeState(logic->BasicAttackState());
        // The kill comes after the attack has started, so it is the refresh at the hit that has to
        // find the target gone.
        if (c.killTarget) enemy->TakeDamage({.Damage = 1000});
        for (int frame = 0; frame < 8; ++frame) Frame();
        EXPECT_EQ(logic->hits.size(), c.expectedHits) << c.what;
        if (c.endsIdle) {
            EXPECT_EQ(hero->CurrentState(), hero->IdleState()) << c.what;
        }
        // An attack that fired nothing must not count as a completed sequence.
        EXPECT_EQ(logic->completed, c.expectedHits > 0 ? 1 : 0) << c.what;
        engine::DestroyImmediate(hero->gameObject());
        // Gives a following row a living enemy again, so the rows do not depend on their order.
        if (c.killTarget) enemy = testing::SpawnTestEnemy({0.0f, 0.0f, 1.0f}, {});
    }
}

TEST_F(PlayerBasicAttackStateTest, TheHeroTurnsUntilFacingWithinTenDegreesThenAttacks) {
    MakeHero(true);
    enemy->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    // The visual looks along -z and the enemy stands along +x, a quarter turn away.
    hero->VisualTransform()->SetRotation(engine::VectorMath::LookRotation({0.0f, 0.0f, -1.0f}));
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(hero->TurnState());
    int frames = 0;
    // The cap turns a hero that never finishes turning into a failed expectation instead of an
    // endless loop.
    while (hero->CurrentState() == hero->TurnState() && frames < 100) {
        ++frames;
        hero->OnUpdate(0.01f);
    }
    EXPECT_EQ(hero->CurrentState(), logic->BasicAttackState());
    EXPECT_GT(frames, 2);
    const engine::Vector3 facing = hero->LockedAttackDirection;
    // The tolerance tells the exact aim from the visual's: ten degrees off would give cos 10° =
    // 0.985.
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "the attack aims straight at the target";

    MakeHero(true);
    enemy->transform()->SetPosition(hero->transform()->position());
    hero->SetCurrentTarget(enemy);
    hero->ChangeState(hero->TurnState());
    hero->OnUpdate(0.01f);
    EXPECT_EQ(hero->CurrentState(), logic->BasicAttackState()) << "on the hero's spot: at once";
}

TEST_F(PlayerBasicAttackStateTest, IdleSearchesEveryIntervalOfAtLeastAHundredthAndNotWhileBlending) {
    struct Case {
        float interval, dt;
        int framesToTurn;
    };
    // Four steps of 0.125 s fill the 0.5 s interval. An interval of 0 is raised to 0.01 s, which
    // two steps of 0.004 s miss (0.008) and the third passes (0.012).
    for (const Case c : {Case{0.5f, 0.125f, 4}, Case{0.0f, 0.004f, 3}}) {
        MakeHero(false);
        hero->AttackSearchInterval = c.interval;
        enemy->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        // This update searches while the enemy is out of reach and so starts the interval that the
        // loop measures.
        hero->OnUpdate(c.dt);
        enemy->transform()->SetPosition({0.0f, 0.0f, 1.0f});
        int frames = 0;
        while (hero->CurrentState() == hero->IdleState() && frames < 10) {
            ++frames;
            hero->OnUpdate(c.dt);
        }
        EXPECT_EQ(frames, c.framesToTurn) << c.interval;
        EXPECT_EQ(hero->CurrentState(), hero->TurnState()) << c.interval;
        engine::DestroyImmediate(hero->gameObject());
    }

    MakeHero(true);
    hero->GetPlayerAnimator()->PlayAttack(0);
    hero->ChangeState(hero->IdleState());  // fades into idle over 0.2 s
    // After 0.125 s the 0.2 s fade still runs; the next frame brings it to 0.25 s. The enemy
    // stands in range from the last row, so the blend alone holds the search back.
    Frame();
    EXPECT_EQ(hero->CurrentState(), hero->IdleState()) << "no search while blending";
    Frame();
    EXPECT_EQ(hero->CurrentState(), hero->TurnState());
}

}  // namespace
}  // namespace game
