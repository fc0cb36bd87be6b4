#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

TEST(HeroRunTest, TheRunAdvancesItsHeroAndDrivesHisAnimatorsSpeedAndPause) {
    engine::TestHost host{{.frameSeconds = 0.25f}};
    std::vector<std::string> log;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    manager->ChangeState(GameplayState::Ready);
    ASSERT_EQ(manager->CurrentState(), GameplayState::Loop);

    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<PlayerGameplayStats>();
    auto* animator = object->AddComponent<engine::anim::Animator>();
    animator->SetController(engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "hero"}, {"states", {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}}}}));
    auto* hero = object->AddComponent<PlayerControl>();
    hero->playerAnimator = object->AddComponent<PlayerAnimator>();
    hero->Init({.RatePunch = 1, .Health = 100});
    host.Step();

    manager->SetTimeMulti(2);
    EXPECT_EQ(animator->speed(), 2);
    hero->BeginBasicAttackCooldown(2);
    host.Step();
    EXPECT_FLOAT_EQ(hero->BasicAttackCooldownRemaining, 1.5f) << "one combat frame of 0.5 gameplay seconds";

    manager->ChangeState(GameplayState::Pause);
    EXPECT_EQ(animator->speed(), 0);
    host.Step();
    EXPECT_FLOAT_EQ(hero->BasicAttackCooldownRemaining, 1.5f) << "no combat frame while paused";
    manager->ChangeState(GameplayState::Loop);
    EXPECT_EQ(animator->speed(), 2);
}

}  // namespace
}  // namespace game
