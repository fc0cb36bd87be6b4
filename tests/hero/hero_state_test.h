#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"

namespace game::testing {

// The hero of the state tests, of 100 health, punch range 2 and punch rate 1, with his weapon logic a
// Logic; an enemy stands at (0, 0, 1) in the registry. Frame is one combat frame: the animators advance,
// then the hero.
template <class Logic>
class HeroStateTest : public ::testing::Test {
protected:
    explicit HeroStateTest(float frameSeconds)
        : host{{.frameSeconds = frameSeconds}}, frameSeconds_(frameSeconds) {}

    // With a controller, the hero's "Model" child plays it and carries his player animator.
    void MakeHero(const nlohmann::json* controller) {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        if (controller != nullptr) {
            engine::GameObject* model = engine::GameObject::Create("Model");
            model->SetParent(object, false);
            animator = model->AddComponent<engine::anim::Animator>();
            animator->SetController(engine::anim::AnimatorController::Read(*controller));
        }
        hero = object->AddComponent<PlayerControl>();
        if (controller != nullptr)
            hero->playerAnimator = animator->gameObject()->AddComponent<PlayerAnimator>();
        auto owned = std::make_unique<Logic>();
        logic = owned.get();
        hero->SetLogic(std::move(owned));
        PlayerStats base;
        base.Health = 100;
        base.RangePunch = 2;
        base.RatePunch = 1;
        hero->Init(base);
    }
    void Frame() {
        host.Step();
        hero->OnUpdate(frameSeconds_);
    }

    engine::TestHost host;
    EnemiesController* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    TestHero target;
    BaseEnemyControl* enemy = SpawnTestEnemy({0.0f, 0.0f, 1.0f}, {});
    engine::anim::Animator* animator = nullptr;
    PlayerControl* hero = nullptr;
    Logic* logic = nullptr;

private:
    float frameSeconds_;
};

}  // namespace game::testing
