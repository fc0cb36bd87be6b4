#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/multicast_delegate.h"
#include "counting_allocator.h"
#include "percentile.h"
#include "pet_arena_scene.h"
#include "pets/combat/pet_combat_runtime.h"
#include "run/gameplay_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 600;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// The pets' tick as the run loop raises it: a handler just before the pets' and one just after, both on
// the run loop's per-frame event, read the clock and the allocation count around it.
struct TickWindow {
    Clock::time_point start;
    long long allocationsAtStart = 0;
    double lastMicroseconds = 0;
    long long lastAllocations = 0;

    void Open() {
        allocationsAtStart = bench::AllocationCount();
        start = Clock::now();
    }
    void Close() {
        lastMicroseconds = Microseconds(Clock::now() - start);
        lastAllocations = bench::AllocationCount() - allocationsAtStart;
    }
};

// One logic frame of the arena benchmark's ring (bow hero, 150 arrows) with range(1) pets fighting beside the
// hero (0 for none), range(0) enemies. Reports the whole frame's median and p99, the pets' tick's median and
// p99 (with pets), the most heap allocations any measured tick made, and the pets' hits.
void BM_PetArenaFrame(benchmark::State& state) {
    const bench::ArenaDamageRules noDamage(false);
    const int enemyCount = static_cast<int>(state.range(0));
    const int petCount = static_cast<int>(state.range(1));
    TickWindow window;
    {
        // The window opens before the pets' tick (registered before they bind) and closes after it.
        bench::PetArenaScene scene(enemyCount, petCount, [&window] {
            game::GameplayManager::OnUpdateEvent +=
                game::MulticastDelegate<float>::Handler::Closure([&window](float) { window.Open(); });
        });
        bench::ArenaScene& arena = scene.Arena();
        game::GameplayManager::OnUpdateEvent +=
            game::MulticastDelegate<float>::Handler::Closure([&window](float) { window.Close(); });
        if (!arena.Ready() || arena.EnemyCount() != enemyCount || scene.FightingPets() != petCount) {
            state.SkipWithError("the arena or its pets could not be set up from content");
            game::GameplayManager::OnUpdateEvent.Clear();
            return;
        }
        for (int warm = 0; warm < kWarmFrames; ++warm) {
            arena.TopUpArrows();
            arena.Step();
        }
        std::vector<double> frames;
        std::vector<double> ticks;
        frames.reserve(static_cast<size_t>(state.max_iterations));
        ticks.reserve(static_cast<size_t>(state.max_iterations));
        long long mostTickAllocations = 0;
        const int hitsBefore = game::PetCombatRuntime::RunHits();
        for (auto _ : state) {
            const auto start = Clock::now();
            arena.Step();
            frames.push_back(Microseconds(Clock::now() - start));
            ticks.push_back(window.lastMicroseconds);
            mostTickAllocations = std::max(mostTickAllocations, window.lastAllocations);
            state.PauseTiming();
            arena.TopUpArrows();
            state.ResumeTiming();
        }
        state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
        state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
        state.counters["pet_tick_us_median"] = bench::Percentile(ticks, 0.5);
        state.counters["pet_tick_us_p99"] = bench::Percentile(ticks, 0.99);
        state.counters["tick_allocs"] = static_cast<double>(mostTickAllocations);
        state.counters["pet_hits"] = game::PetCombatRuntime::RunHits() - hitsBefore;
    }
    game::GameplayManager::OnUpdateEvent.Clear();
}
BENCHMARK(BM_PetArenaFrame)
    ->ArgsProduct({{1000}, {0, 3}})
    ->ArgNames({"enemies", "pets"})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
