#pragma once

#include <string>
#include <vector>

#include "config/enemy_config.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game::testing {

struct TestEnemyKind {
    float speed = 1.0f;
    float hopHeight = 0.0f;
    float attackRange = 1.0f;
    float ratePunch = 1.0f;
    float damage = 1.0f;
};

// Sets the enemy up for combat as kind; registered with the live registry, if any, by its own Init.
inline void InitTestEnemy(BaseEnemyControl& enemy, const TestEnemyKind& kind) {
    EnemyConfigs config;
    config.Health = 100.0f;
    config.Damage = kind.damage;
    config.MovementSpeed = kind.speed;
    config.HightForce = kind.hopHeight;
    config.AttackRange = kind.attackRange;
    config.RatePunch = kind.ratePunch;
    enemy.Init(&config, kind.attackRange);
}

// A plain enemy with a collider (so it is set up and registered), configured from kind and standing at
// position.
inline BaseEnemyControl* SpawnTestEnemy(engine::Vector3 position, const TestEnemyKind& kind,
                                        const std::string& name = "enemy") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* enemy = object->AddComponent<BasicEnemy>();
    enemy->customCollider.SetTarget(object->AddComponent<CustomCylinderCollider>());
    object->transform()->SetPosition(position);
    object->SetActive(true);
    InitTestEnemy(*enemy, kind);
    return enemy;
}

// The hero of the test: where enemies walk to, whether they may attack him, and the hits he took.
// Cleared on destruction.
struct TestHero {
    explicit TestHero(engine::Vector3 at = engine::Vector3(0.0f)) : position(at) {
        EnemyHeroLinks::Get().PlayerPosition = [this] { return position; };
        EnemyHeroLinks::Get().IsPlayerUntargetable = [this] { return untargetable; };
        EnemyHeroLinks::Get().DamagePlayer = [this](const DamageInfo& hit) { hits.push_back(hit); };
    }
    TestHero(const TestHero&) = delete;
    TestHero& operator=(const TestHero&) = delete;
    ~TestHero() {
        EnemyHeroLinks::Get().PlayerPosition = nullptr;
        EnemyHeroLinks::Get().IsPlayerUntargetable = nullptr;
        EnemyHeroLinks::Get().DamagePlayer = nullptr;
    }

    engine::Vector3 position;
    bool untargetable = false;
    std::vector<DamageInfo> hits;
};

}  // namespace game::testing
