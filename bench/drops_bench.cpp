/*
 * Measures two moments in a drop's life: being collected by the hero, and searching for a free
 * landing place among drops already on the ground. Both benchmarks build a small scene in a host,
 * run the measured call untimed first, then sum the allocation counter's growth around it and
 * report the average per iteration.
 */
#include <benchmark/benchmark.h>

#include "core/pool/pool_holder.h"
#include "counting_allocator.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/economy_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace {

// The allocations of the measured calls only, per iteration.
void ReportAllocations(benchmark::State& state, long long allocations) {
    // An average, so a rare allocation shows as a fraction: 5 allocations over 1000 iterations
    // give 0.005.
    state.counters["allocations_per_call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// A warm drop collected into a hero's run statistics, with its labels on the arena, and back in its
// pool. range(0) is the currency. A steady run should report 0 allocations per collection.
void BM_DropCollect(benchmark::State& state) {
    engine::Host host;
    auto* pool = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<game::GameplayManager>();
    gameplay->environmentControl =
        engine::GameObject::Create("arena")->AddComponent<game::EnvironmentControl>();
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<game::PlayerGameplayStats>();
    heroObject->AddComponent<game::PlayerControl>()->Init({.RatePunch = 1, .Health = 100});
    auto* dropTemplate = engine::GameObject::Create("drop")->AddComponent<game::EconomyControl>();
    dropTemplate->gameObject()->SetActive(false);
    const auto type = static_cast<game::EconomyType>(state.range(0));
    // The count starts after Get and Init, so it covers Collect alone, while the benchmark's time
    // covers all three calls.
    const auto collectOnce = [&] {
        game::EconomyControl* drop = pool->Get(dropTemplate, nullptr, {}, engine::IdentityRotation());
        drop->Init(type, 3);
        const long long before = bench::AllocationCount();
        benchmark::DoNotOptimize(drop->Collect(true));
        return bench::AllocationCount() - before;
    };
    // The first rounds may have to create the pooled drop and its labels; running them here keeps
    // that out of the sum.
    for (int warm = 0; warm < 4; ++warm) collectOnce();
    long long allocations = 0;
    for (auto _ : state) allocations += collectOnce();
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_DropCollect)
    ->Arg(static_cast<int>(game::EconomyType::Gem))
    ->Arg(static_cast<int>(game::EconomyType::SilverKey))
    ->Arg(static_cast<int>(game::EconomyType::EXP));

// The landing search of one drop among range(0) landed ones, reserved and released again.
void BM_DropLandingSearch(benchmark::State& state) {
    engine::Host host;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* landed = engine::GameObject::Create("landed")->AddComponent<game::EconomyControl>();
        // These reservations are never released, so the measured search has to deal with all of
        // them. The last argument differs per drop: 0, 23, 46 and so on.
        landed->ReserveGroundPosition({0, 1, 0}, {4, 0, 0}, static_cast<float>(i) * 23.0f);
    }
    auto* drop = engine::GameObject::Create("drop")->AddComponent<game::EconomyControl>();
    // One search and release ahead of the loop, so first-use growth is not counted and the loop
    // starts with the drop holding no reservation.
    drop->ReserveGroundPosition({0, 1, 0}, {4, 0, 0}, 0);
    drop->ReleaseGroundReservation();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        drop->ReserveGroundPosition({0, 1, 0}, {4, 0, 0}, 0);
        // Releasing inside the loop brings the next iteration back to the same range(0)
        // reservations.
        drop->ReleaseGroundReservation();
        allocations += bench::AllocationCount() - before;
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_DropLandingSearch)->Arg(0)->Arg(8)->Arg(24);

}  // namespace
