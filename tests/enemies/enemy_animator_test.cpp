/*
 * Checks how EnemyAnimator turns its play, speed and pause calls into states, blend values and
 * playback speed of the Animator on the same object. Build sets up that pair, and the tests call
 * the driver and read the effect from the Animator. Animation time moves on when a test steps the
 * host, so values read between two steps can be compared exactly.
 */
#include "enemies/enemy_animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "enemies/enemy_imported_animation_actions.h"
#include "enemy_test_rig.h"
#include "engine/anim/state_name_hash.h"

namespace game {
namespace {

class EnemyAnimatorTest : public ::testing::Test {
protected:
    // The Animator has to be added first, because the driver looks for it when it is created. A
    // second call builds a new model and points both members at it.
    void Build(engine::anim::AnimatorControllerPtr controller = testing::EnemyController()) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        animator = model->AddComponent<engine::anim::Animator>();
        animator->SetController(std::move(controller));
        driver = model->AddComponent<EnemyAnimator>();
    }
    engine::anim::AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

    engine::TestHost host{{.frameSeconds = 0.1f}};
    engine::anim::Animator* animator = nullptr;
    EnemyAnimator* driver = nullptr;
};

TEST_F(EnemyAnimatorTest, CreationFindsTheAnimatorAndAddsTheRelay) {
    Build();
    EXPECT_EQ(driver->Animator(), animator);
    EXPECT_EQ(driver->gameObject()->GetComponents<EnemyImportedAnimationActions>().size(), 1u);
}

TEST_F(EnemyAnimatorTest, IdleInTheMovementStateOnlyStopsTheBlend) {
    Build();
    driver->PlayMove(3, 0.05f);
    // 0.3 s outlasts the fade of 0.05 s, so the state is settled and its time is above zero.
    host.Step(3);
    const float walked = Current().normalizedTime;
    ASSERT_GT(walked, 0);
    // Idling and walking share the Movement state and differ in the blend value vel. A restart
    // would show as a time back at 0 or as a transition.
    driver->PlayIdle(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current().normalizedTime, walked);
    EXPECT_EQ(animator->GetFloat("vel"), EnemyAnimator::IdleBlend);

    driver->PlayAttack(0.2f);
    host.Step();
    driver->PlayMove(1, 0.3f);  // fading into Movement already: not restarted
    EXPECT_TRUE(driver->IsPlayingOrTransitioningTo(engine::StateNameToId("Movement")));
    EXPECT_EQ(animator->GetFloat("vel"), EnemyAnimator::MoveBlend);
}

TEST_F(EnemyAnimatorTest, AttackSpeedOnlySetsAFloatParameter) {
    Build();
    driver->SetAttackSpeed(0.5f);
    EXPECT_EQ(animator->GetFloat("attackspeed"), 0.5f);

    // Here attackspeed is declared as an integer, so there is no float to set and the default of 3
    // must stay.
    Build(engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "integer speed"},
                       {"parameters", {{{"name", "attackspeed"}, {"type", "int"}, {"default", 3}}}},
                       {"states", {{{"name", "Movement"}, {"length", 1.0}, {"loop", true}}}}}));
    driver->SetAttackSpeed(0.5f);
    EXPECT_EQ(animator->GetInteger("attackspeed"), 3);
}

TEST_F(EnemyAnimatorTest, TheRunsSpeedWaitsForThePauseToEnd) {
    Build();
    driver->SetGameplayPaused(true);
    // The speed is remembered during the pause: the Animator stays at 0 and takes the 2 on
    // resuming.
    driver->SetGameplaySpeed(2);
    EXPECT_EQ(animator->speed(), 0);
    driver->SetGameplayPaused(false);
    EXPECT_EQ(animator->speed(), 2);
    driver->SetGameplaySpeed(0);  // only the pause stops the animations
    EXPECT_EQ(animator->speed(), 1);
    // Zero and negative speeds both fall back to 1.
    driver->SetGameplaySpeed(-4);
    EXPECT_EQ(driver->PlayableGameplaySpeed(), 1);
}

TEST_F(EnemyAnimatorTest, PlayStateAtStartsNoEarlierThanTheClipsBeginning) {
    Build();
    const int32_t die = engine::StateNameToId("Die");
    // A start of -2 is raised to 0, while 0.25 lies within the clip and is used as given.
    driver->PlayStateAt(die, 0, -2);
    EXPECT_EQ(Current().shortNameHash, die);
    EXPECT_EQ(Current().normalizedTime, 0);
    driver->PlayStateAt(die, 0, 0.25f);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f);
}

// Getting through these calls without a crash is most of the check; the query then has to answer
// false.
TEST_F(EnemyAnimatorTest, WithoutAnAnimationComponentEveryCallIsIgnored) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* alone = bare->AddComponent<EnemyAnimator>();
    alone->PlayIdle(0.05f);
    alone->PlayAttack(0.05f);
    alone->SetAttackSpeed(2);
    alone->SetGameplayPaused(true);
    alone->PlayState("Die", 0.1f);
    EXPECT_FALSE(alone->IsPlayingOrTransitioningTo(engine::StateNameToId("Movement")));
}

}  // namespace
}  // namespace game
