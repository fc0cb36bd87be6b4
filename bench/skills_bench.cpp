#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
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
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/engetsu_skill.h"

namespace {

using Clock = std::chrono::steady_clock;

// Enemies scattered in a disc of radius 10 around the origin, so about a quarter fall in range 5.
void SpawnEnemies(int count) {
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

// A hero whose hits deal 0, so the enemies live through every iteration; range 5 (3.333 × 1.5).
game::PlayerControl* MakeHero() {
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<game::PlayerGameplayStats>();
    auto* hero = object->AddComponent<game::PlayerControl>();
    hero->Init(
        {.DamagePunch = 0, .RangePunch = 10.0f / 3.0f, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
    return hero;
}

void Report(benchmark::State& state, const std::vector<double>& times, long long mostAllocations) {
    state.counters["ns_median"] = bench::Percentile(times, 0.5);
    state.counters["ns_p99"] = bench::Percentile(times, 0.99);
    state.counters["allocs_per_call"] = static_cast<double>(mostAllocations);
}

// Times one body per iteration; allocs_per_call is the most any call allocated.
template <class Body>
void Measure(benchmark::State& state, Body&& body) {
    body();  // warms the list pools
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        const auto start = Clock::now();
        body();
        const auto end = Clock::now();
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - before);
        times.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    }
    Report(state, times, mostAllocations);
}

struct AreaLogic : game::SkillBaseLogic {
    AreaLogic() : game::SkillBaseLogic(game::SkillType::BulletRain) {}
    void Activate() override {}
};

// One area hit of radius 5 at the origin over count enemies.
void BM_DamageEnemiesInRange(benchmark::State& state) {
    engine::Host host;
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
    SpawnEnemies(static_cast<int>(state.range(0)));
    registry->CompleteJobsAndSync(0.0f);
    AreaLogic logic;
    const game::DamageInfo info{};
    int hit = 0;
    Measure(state, [&] { hit = logic.DamageEnemiesInRange({0, 0, 0}, 5.0f, info, true); });
    state.counters["hit"] = hit;
}
BENCHMARK(BM_DamageEnemiesInRange)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// One Engetsu strike of the hero at the origin over count enemies.
void BM_EngetsuStrike(benchmark::State& state) {
    engine::Host host;
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
    SpawnEnemies(static_cast<int>(state.range(0)));
    registry->CompleteJobsAndSync(0.0f);
    game::PlayerControl* hero = MakeHero();
    auto* abilities = engine::GameObject::Create("abilities")->AddComponent<game::AbilitiesManager>();
    game::AbilityRuntimeInstance* instance =
        abilities->RegisterAbility(std::make_shared<game::EngetsuSkill>(), hero->gameObject());
    Measure(state, [&] { instance->Logic()->Activate(); });
}
BENCHMARK(BM_EngetsuStrike)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Iterations(2000);

// The manager's timers over 24 instances cooling down, and the hero's fan-out over them.
void BM_UpdateAbilities(benchmark::State& state) {
    engine::Host host;
    game::PlayerControl* hero = MakeHero();
    auto* abilities = engine::GameObject::Create("abilities")->AddComponent<game::AbilitiesManager>();
    for (int i = 0; i < 24; ++i) {
        auto skill = std::make_shared<game::EngetsuSkill>();
        skill->SkillCoolDown = 1e9f;
        abilities->RegisterAbility(skill, hero->gameObject())->Trigger();
    }
    float ticked = 0;
    Measure(state, [&] {
        abilities->UpdateAbilities(0.016f);
        abilities->ForEachLogic(hero->gameObject(), [&ticked](game::SkillBaseLogic& logic) {
            logic.Tick(0.016f);
            ticked += 1;
        });
    });
    benchmark::DoNotOptimize(ticked);
}
BENCHMARK(BM_UpdateAbilities)->Iterations(5000);

// A warm effect pool: one spawn and one release of a pooled effect.
void BM_VfxPoolSpawnRelease(benchmark::State& state) {
    engine::Host host;
    engine::GameObject* prefab = engine::GameObject::Create("Fx_Template");
    Measure(state, [&] {
        const std::shared_ptr<game::SkillVfxInstance> effect =
            game::SkillVfxInstance::SpawnAt(prefab, {1, 0, 0});
        effect->Release();
    });
}
BENCHMARK(BM_VfxPoolSpawnRelease)->Iterations(5000);

}  // namespace
