#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "config/enemy_config.h"
#include "counting_allocator.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemies_controller.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "percentile.h"
#include "run/collision/custom_cylinder_collider.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"

namespace bench {

// Enemies scattered in a disc of radius 10 around the origin, so about a quarter fall in range 5.
inline void SpawnSkillTargets(int count) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-10.0f, 10.0f);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("enemy");
        object->SetActive(false);
        auto* enemy = object->AddComponent<game::BasicEnemy>();
        enemy->customCollider.SetTarget(object->AddComponent<game::CustomCylinderCollider>());
        object->transform()->SetPosition({unit(random), 0.0f, unit(random)});
        object->SetActive(true);
        game::EnemyConfigs config;
        config.Health = 100.0f;
        config.AttackRange = 1.5f;
        config.RatePunch = 1.0f;
        enemy->Init(&config, config.AttackRange);
    }
}

// A hero at the origin whose hits deal 0, so the enemies live through every iteration; range 5
// (3.333 × 1.5).
inline game::PlayerControl* MakeSkillHero() {
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<game::PlayerGameplayStats>();
    auto* hero = object->AddComponent<game::PlayerControl>();
    hero->Init(
        {.DamagePunch = 0, .RangePunch = 10.0f / 3.0f, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
    return hero;
}

// Times one body per iteration after a warm-up call, each after an untimed setup; ns_median and ns_p99
// of the calls, allocs_per_call the most any call allocated.
template <class Body, class Setup>
void MeasureSkillCall(benchmark::State& state, Body&& body, Setup&& setup) {
    using Clock = std::chrono::steady_clock;
    setup();
    body();  // warms the list pools
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    for (auto _ : state) {
        setup();
        const long long before = AllocationCount();
        const auto start = Clock::now();
        body();
        const auto end = Clock::now();
        mostAllocations = std::max(mostAllocations, AllocationCount() - before);
        times.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }
    state.counters["ns_median"] = Percentile(times, 0.5);
    state.counters["ns_p99"] = Percentile(times, 0.99);
    state.counters["allocs_per_call"] = static_cast<double>(mostAllocations);
}

template <class Body>
void MeasureSkillCall(benchmark::State& state, Body&& body) {
    MeasureSkillCall(state, std::forward<Body>(body), [] {});
}

// The scattered enemies, a hero at the origin and an ability manager for the skill on him.
struct SkillScene {
    explicit SkillScene(int enemyCount) {
        registry = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
        SpawnSkillTargets(enemyCount);
        registry->CompleteJobsAndSync(0.0f);
        hero = MakeSkillHero();
        abilities = engine::GameObject::Create("abilities")->AddComponent<game::AbilitiesManager>();
    }
    game::AbilityRuntimeInstance* RegisterInstance(std::shared_ptr<game::BaseAbilities> skill) const {
        return abilities->RegisterAbility(std::move(skill), hero->gameObject());
    }
    game::SkillBaseLogic* Register(std::shared_ptr<game::BaseAbilities> skill) const {
        return RegisterInstance(std::move(skill))->Logic();
    }

    engine::Host host;
    game::EnemiesController* registry = nullptr;
    game::PlayerControl* hero = nullptr;
    game::AbilitiesManager* abilities = nullptr;
};

}  // namespace bench
