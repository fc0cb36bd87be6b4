#include <benchmark/benchmark.h>

#include "core/pool/pool_holder.h"
#include "core/pool/pool_manager.h"
#include "engine/host.h"

namespace {

struct Projectile : engine::Behaviour {};

// A steady-state projectile: taken from its keyed pool and handed back, no clone.
void BM_PoolHolderGetRelease(benchmark::State& state) {
    engine::Host host;
    auto* holder = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
    auto* projectile = engine::GameObject::Create("Projectile")->AddComponent<Projectile>();
    holder->Release(holder->Get(projectile, nullptr, {}, engine::IdentityRotation()));
    for (auto _ : state) {
        Projectile* taken = holder->Get(projectile, nullptr, {1, 2, 3}, engine::IdentityRotation());
        holder->Release(taken);
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_PoolHolderGetRelease);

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
