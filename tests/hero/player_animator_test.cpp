/*
 * Runs a PlayerAnimator on top of an Animator with a small controller built in code, and checks
 * how it combines speeds, pauses, blends into states and follows the attack interval. The driver
 * shares the model object with the animator; it asks its owner for the idle state and the interval
 * and tells it about pauses. Time moves only through host steps of 0.125 seconds, which binary
 * floats hold exactly, so the expected times can be worked out by counting steps.
 */
#include "hero/player_animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game_event_bus.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/hero_host.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// Tests set the answers through plain fields, and the pause notices are kept in order, so a
// missing or repeated one shows up in the comparison.
struct OwnerHero : HeroHost {
    int32_t idle = AnimationLibHash::Idle;
    float interval = 0;
    std::vector<bool> skillPauses;
    int32_t IdleAnimationStateHash() const override { return idle; }
    float EffectiveAttackInterval() const override { return interval; }
    void SetSkillPresentationPaused(bool paused) override { skillPauses.push_back(paused); }
};

class PlayerAnimatorTest : public ::testing::Test {
protected:
    PlayerAnimatorTest() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        animator = model->AddComponent<engine::anim::Animator>();
        // The controller has no level-up state and no bow idle state, and the tests for missing
        // states depend on that. Idle lasts 1 second and the attack 0.5 seconds, scaled by the
        // attackspeed parameter.
        animator->SetController(engine::anim::AnimatorController::Read(nlohmann::json{
            {"name", "hero"},
            {"parameters",
             {{{"name", "vel"}, {"type", "float"}, {"default", 1}},
              {{"name", "attackspeed"}, {"type", "float"}, {"default", 1}}}},
            {"states",
             {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}},
              {{"name", "DefaultShoot_execute"}, {"length", 0.5}, {"speedParameter", "attackspeed"}},
              {{"name", "Die"}, {"length", 1.0}}}}}));
        driver = model->AddComponent<PlayerAnimator>();
        driver->SetOwner(&owner);
    }

    engine::TestHost host{{.frameSeconds = 0.125f}};
    OwnerHero owner;
    engine::anim::Animator* animator = nullptr;
    PlayerAnimator* driver = nullptr;
};

TEST_F(PlayerAnimatorTest, SpeedsCombineAndWaitForTheResume) {
    driver->SetPlaybackSpeed(0.5f);
    driver->SetGameplaySpeed(0);
    EXPECT_EQ(animator->speed(), 0.5f) << "a gameplay speed of 0 plays at 1";

    driver->SetGameplaySpeed(2);
    driver->SetGameplayPaused(true);
    // Speeds set during the pause are stored and take effect at the resume: 0.25 * 4 = 1, with
    // nothing left of the earlier 0.5 and 2.
    driver->SetPlaybackSpeed(0.25f);
    driver->SetGameplaySpeed(4);
    EXPECT_EQ(animator->speed(), 0);
    driver->SetGameplayPaused(false);
    EXPECT_EQ(animator->speed(), 1.0f);
    EXPECT_EQ(owner.skillPauses, (std::vector<bool>{true, false}));
}

TEST_F(PlayerAnimatorTest, AStateCanPlayDuringThePauseUntilFrozenAgain) {
    driver->SetGameplayPaused(true);
    // A state the controller lacks and the hash 0 are both refused, and a refusal must leave the
    // frozen Idle as it was.
    EXPECT_FALSE(driver->PlayStateDuringGameplayPause(engine::StateNameToId("LevelUp"), 0));
    EXPECT_FALSE(driver->PlayStateDuringGameplayPause(0, 0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AnimationLibHash::Idle));
    EXPECT_EQ(animator->speed(), 0);

    EXPECT_TRUE(driver->PlayStateDuringGameplayPause(AnimationLibHash::Die, 0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AnimationLibHash::Die));
    EXPECT_EQ(animator->speed(), 1);
    driver->FreezeGameplayAnimationIfPaused();
    EXPECT_EQ(animator->speed(), 0);
}

TEST_F(PlayerAnimatorTest, DuringABlendBothStatesAnswer) {
    // Idle runs for 2 steps alone and 1 more during the blend, so it stands at 0.375 of its 1
    // second. The attack has had 1 step, and 0.125 / 0.5 gives 0.25. The blend of 0.5 seconds is
    // still under way by then.
    host.Step(2);
    driver->PlayAttack(0.5f);
    host.Step(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    float time = 0;
    float length = 0;
    EXPECT_TRUE(driver->TryGetStateNormalizedTime(AnimationLibHash::DefaultShoot_execute, time));
    EXPECT_NEAR(time, 0.25f, 1e-5f);
    EXPECT_TRUE(driver->TryGetStateDuration(AnimationLibHash::DefaultShoot_execute, length));
    EXPECT_EQ(length, 0.5f);
    EXPECT_TRUE(driver->TryGetStateNormalizedTime(AnimationLibHash::Idle, time));
    EXPECT_NEAR(time, 0.375f, 1e-5f);
    // Die takes no part in the blend. The failed query also overwrites length, which still held
    // 0.5 from the attack, with 0.
    EXPECT_FALSE(driver->TryGetStateDuration(AnimationLibHash::Die, length));
    EXPECT_EQ(length, 0);
}

TEST_F(PlayerAnimatorTest, IdleFallsBackToIdleAndDoesNotRestartABlendIntoIt) {
    owner.idle = engine::StateNameToId("Hero_Bow_Idle");
    driver->PlayAttack(0);
    host.Step(1);
    driver->PlayIdle(0.5f);
    host.Step(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    ASSERT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(AnimationLibHash::Idle));
    // Set to 1 so that the second PlayIdle can be seen to act: it puts vel back to 0 while the
    // blend carries on at 0.125, one step into the 1 second clip.
    animator->SetFloat("vel", 1);
    driver->PlayIdle(0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-5f) << "not restarted";
    EXPECT_EQ(animator->GetFloat("vel"), 0);
}

TEST_F(PlayerAnimatorTest, AttackSpeedFollowsTheOwnersInterval) {
    host.Step(1);
    owner.interval = 0.5f;
    GameEventManager::OnPlayerAttackSpeedModifierChanged.Invoke();
    // The parameter is attacks per second, 1 / 0.5 = 2. An interval of 0 has no such rate, so the
    // second event keeps the 2.
    EXPECT_EQ(animator->GetFloat("attackspeed"), 2);
    owner.interval = 0;
    GameEventManager::OnCombatStats_RatePunchChanged.Invoke();
    EXPECT_EQ(animator->GetFloat("attackspeed"), 2) << "no interval leaves it alone";
}

}  // namespace
}  // namespace game
