#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "config/enemy_config.h"
#include "core/combat/damage_info.h"
#include "core/game_event_bus.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game::testing {

// An enemy controller as content gives it: "Movement" loops, "Attack" is 0.8 s with its hit at half way
// and plays at "attackspeed", then "Take Damage" and "Die".
inline engine::anim::AnimatorControllerPtr EnemyController(float attackLength = 0.8f,
                                                           const char* attackName = "Attack") {
    return engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "enemy"},
                       {"parameters",
                        {{{"name", "vel"}, {"type", "float"}, {"default", 0}},
                         {{"name", "attackspeed"}, {"type", "float"}, {"default", 1}}}},
                       {"states",
                        {{{"name", "Movement"}, {"length", 1.0}, {"loop", true}},
                         {{"name", attackName},
                          {"length", attackLength},
                          {"speedParameter", "attackspeed"},
                          {"events", {{{"time", 0.5}, {"name", "OnEnemyNormalAttackDamage"}}}}},
                         {{"name", "Take Damage"}, {"length", 0.3}},
                         {{"name", "Die"}, {"length", 1.0}}}}});
}

struct EnemyOptions {
    std::string name = "Enemy";
    bool collider = true;
    bool animator = true;
    std::string attackStateName;
    engine::anim::AnimatorControllerPtr controller = EnemyController();
};

inline EnemyOptions WithoutAnimator() {
    EnemyOptions options;
    options.animator = false;
    return options;
}

inline EnemyOptions WithController(engine::anim::AnimatorControllerPtr controller) {
    EnemyOptions options;
    options.controller = std::move(controller);
    return options;
}

// A headless arena for one or more enemies: the hero's hits and the kills are recorded. A test steps the
// host (the animators advance) and then updates each enemy, as the registry does in a combat frame.
class EnemyRig {
public:
    EnemyRig() {
        EnemyHeroLinks& links = EnemyHeroLinks::Get();
        links.DamagePlayer = [this](const DamageInfo& hit) { heroHits.push_back(hit); };
        links.PlayerPosition = [this] { return heroPosition; };
        links.IsPlayerUntargetable = [this] { return heroUntargetable; };
        links.HeroDamageDealt = [this](float dealt, const DamageInfo&) { dealtToEnemies.push_back(dealt); };
        GameEventManager::OnEnemyKillProgressChanged +=
            GameEventBus::Event::Handler::Closure([this] { ++kills; });
    }
    ~EnemyRig() {
        EnemyHeroLinks::Get() = {};
        GameEventManager::OnEnemyKillProgressChanged.Clear();
    }

    void AddRegistry() {
        registry = engine::GameObject::Create("registry")->AddComponent<EnemiesController>();
    }

    // Built, initialised and reset as a spawn does, with the configuration's stats.
    template <class Enemy = BasicEnemy>
    Enemy* Spawn(const EnemyConfigs& config, EnemyOptions options = {}) {
        engine::GameObject* root = engine::GameObject::Create(options.name);
        if (options.animator) {
            engine::GameObject* model = engine::GameObject::Create("Model");
            model->SetParent(root, false);
            auto* animator = model->AddComponent<engine::anim::Animator>();
            animator->SetController(options.controller);
            lastDriver = model->AddComponent<EnemyAnimator>();
        }
        CustomCylinderCollider* collider =
            options.collider ? root->AddComponent<CustomCylinderCollider>() : nullptr;
        auto* enemy = root->AddComponent<Enemy>();
        if (options.animator) enemy->enemyAnimator.SetTarget(lastDriver);
        if (collider != nullptr) enemy->customCollider.SetTarget(collider);
        enemy->normalAttackStateName = options.attackStateName;
        enemy->Init(&config, 1.5f);
        enemy->ResetToBase();
        return enemy;
    }

    // One combat frame: the animators advance, then the enemy updates with the frame's time.
    void Frame(BaseEnemyControl* enemy) {
        host.Step();
        time += host.frameSeconds();
        if (enemy->IsActiveState() || enemy->IsDying()) enemy->OnUpdate(host.frameSeconds(), heroPosition);
    }
    // Frames until the condition holds (checked before each frame); false when maxSeconds ran out first.
    template <class Condition>
    bool RunUntil(BaseEnemyControl* enemy, Condition condition, float maxSeconds = 10) {
        for (float end = time + maxSeconds; !condition();) {
            if (time >= end) return false;
            Frame(enemy);
        }
        return true;
    }
    void Run(BaseEnemyControl* enemy, float seconds) {
        for (float end = time + seconds; time < end - 1e-4f;) Frame(enemy);
    }

    static EnemyConfigs Config(float health, float rate = 1, float range = 1.5f, float speed = 2) {
        EnemyConfigs config;
        config.ID = 1;
        config.Health = health;
        config.Damage = 7;
        config.MovementSpeed = speed;
        config.RatePunch = rate;
        config.AttackRange = range;
        return config;
    }

    engine::TestHost host{{.frameSeconds = 0.05f}};
    float time = 0;
    engine::Vector3 heroPosition{0.0f, 0.0f, 1.0f};
    bool heroUntargetable = false;
    std::vector<DamageInfo> heroHits;
    std::vector<float> dealtToEnemies;
    int kills = 0;
    EnemiesController* registry = nullptr;
    EnemyAnimator* lastDriver = nullptr;
};

}  // namespace game::testing
