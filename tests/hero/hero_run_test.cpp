/*
 * Steps a whole run and checks how it drives the hero: scaled time, pause and his place in the
 * frame order. The gameplay manager is put into its loop first, with a recording run mode in place
 * of a real one, and the hero is then added and initialised. The first test reads a cooldown and
 * the animator speed; the second compares enemy health as seen by the hero with the health
 * recorded later in the same frame.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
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
    // Asking for Ready ends in Loop with this run mode. The hero's frames depend on that, so the
    // test stops here if it didn't happen.
    ASSERT_EQ(manager->CurrentState(), GameplayState::Loop);

    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<PlayerGameplayStats>();
    auto* animator = object->AddComponent<engine::anim::Animator>();
    animator->SetController(engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "hero"}, {"states", {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}}}}));
    auto* hero = object->AddComponent<PlayerControl>();
    // The wrapper is added to the object that already has the animator, and is linked before Init.
    hero->playerAnimator = object->AddComponent<PlayerAnimator>();
    hero->Init({.RatePunch = 1, .Health = 100});
    host.Step();

    manager->SetTimeMulti(2);
    EXPECT_EQ(animator->speed(), 2);
    hero->BeginBasicAttackCooldown(2);
    host.Step();
    // One step of 0.25 seconds at double speed takes 0.5 off the cooldown of 2.
    EXPECT_FLOAT_EQ(hero->BasicAttackCooldownRemaining, 1.5f) << "one combat frame of 0.5 gameplay seconds";

    manager->ChangeState(GameplayState::Pause);
    EXPECT_EQ(animator->speed(), 0);
    host.Step();
    EXPECT_FLOAT_EQ(hero->BasicAttackCooldownRemaining, 1.5f) << "no combat frame while paused";
    manager->ChangeState(GameplayState::Loop);
    // Resuming must restore the run's multiplier of 2, not the plain speed of 1.
    EXPECT_EQ(animator->speed(), 2);
}

TEST(HeroRunTest, TheHeroActsBeforeTheEnemiesOfTheSameFrame) {
    engine::TestHost host{{.frameSeconds = 0.25f}};
    std::vector<std::string> log;
    engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    manager->ChangeState(GameplayState::Ready);
    BaseEnemyControl* enemy = testing::SpawnTestEnemy({20.0f, 0.0f, 0.0f}, {.speed = 0});
    enemy->ApplyDotDamage(5, 10);

    // Reads the enemy's health when the hero acts.
    struct WatchingLogic : HeroBaseLogic {
        WatchingLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
        void OnInitStates() override {}
        // Runs in the hero's turn of the frame, so each entry is the enemy's health just before or
        // after the enemies' turn, depending on the order under test.
        void OnUpdate(float) override { seen.push_back(watched->HealthPercent()); }
        BaseEnemyControl* watched = nullptr;
        std::vector<float> seen;
    };
    auto owned = std::make_unique<WatchingLogic>();
    // Ownership moves into the hero below, and this raw pointer keeps the recorded values readable
    // as long as he lives.
    WatchingLogic* logic = owned.get();
    logic->watched = enemy;
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<PlayerGameplayStats>();
    auto* hero = object->AddComponent<PlayerControl>();
    hero->SetLogic(std::move(owned));
    hero->Init({.RatePunch = 1, .Health = 100});
    std::vector<float> afterEnemies;
    // This event supplies the second reading of each frame, taken once the enemies have had their
    // turn.
    GameplayManager::OnUpdateEvent += MulticastDelegate<float>::Handler::Closure(
        [&](float) { afterEnemies.push_back(enemy->HealthPercent()); });

    host.Step(12);
    // The handler refers to locals of this test, and the hero links are shared state; both are
    // emptied so that nothing reaches the next test.
    GameplayManager::OnUpdateEvent.Clear();
    EnemyHeroLinks::Get() = {};
    // One reading per frame on each side makes equal indexes mean equal frames, and keeps the loop
    // below within both lists.
    ASSERT_EQ(logic->seen.size(), 12u);
    ASSERT_EQ(afterEnemies.size(), 12u);
    // Without a drop in health all readings would be equal, and the comparison below would pass
    // whatever the order.
    ASSERT_LT(afterEnemies.back(), afterEnemies.front()) << "the damage over time ticked";
    // Starts at 1 because frame 0 has no earlier reading. If the enemies went first, the hero's
    // value would match the same frame's entry whenever damage ticked.
    for (size_t frame = 1; frame < 12; ++frame)
        EXPECT_EQ(logic->seen[frame], afterEnemies[frame - 1])
            << "the hero sees the enemies of the frame before";
}

}  // namespace
}  // namespace game
