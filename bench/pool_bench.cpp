#include <benchmark/benchmark.h>

#include <string_view>

#include "core/pool/pool_holder.h"
#include "core/pool/pool_manager.h"
#include "counting_allocator.h"
#include "engine/host.h"

namespace {

struct Projectile : engine::Behaviour {};

// A steady-state projectile: taken from its keyed pool and handed back, no clone. range(0) 0 uses the
// template's default key, 1 a custom key longer than any short-string buffer. A warm pool should report
// 0 allocations per cycle.
void BM_PoolHolderGetRelease(benchmark::State& state) {
    engine::Host host;
    auto* holder = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
    auto* projectile = engine::GameObject::Create("Projectile")->AddComponent<Projectile>();
    const std::string_view key = state.range(0) == 0 ? "" : "enemy-projectile-from-the-long-named-launcher";
    for (int warm = 0; warm < 4; ++warm) {
        holder->Release(holder->Get(projectile, nullptr, {}, engine::IdentityRotation(), key), key);
    }
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        Projectile* taken = holder->Get(projectile, nullptr, {1, 2, 3}, engine::IdentityRotation(), key);
        holder->Release(taken, key);
        benchmark::DoNotOptimize(taken);
    }
    state.counters["allocations_per_get_release"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PoolHolderGetRelease)->Arg(0)->Arg(1);

// An enemy taken from its template pool and switched off, which returns it by itself.
void BM_PoolManagerGetDeactivate(benchmark::State& state) {
    engine::Host host;
    auto* manager = engine::GameObject::Create("PoolManager")->AddComponent<game::PoolManager>();
    auto* enemy = engine::GameObject::Create("Enemy");
    for (auto _ : state) {
        engine::GameObject* taken = manager->Get(enemy);
        taken->SetActive(false);
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_PoolManagerGetDeactivate);

}  // namespace
