#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "arena_scene.h"
#include "bare_arena.h"
#include "counting_allocator.h"
#include "percentile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 600;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// One logic frame of a run in its usual end state: the run manager's loop steps, the enemies' movement job,
// the hero's targeting and arrows, the collision evaluation, as one engine frame of 1/60 s. range(0) is
// the enemy count, range(1) the time multiplier. Reports median and p99 in microseconds, the same for the
// bare arena of the same sizes (bare_arena.h, run after each frame) and the ratio of the medians, the most
// heap allocations any measured frame made, the arrows in flight and the enemies left at the end.
void BM_ArenaFrame(benchmark::State& state) {
    // No damage either way, so the enemy count holds.
    const bench::ArenaDamageRules noDamage(false);
    const int enemyCount = static_cast<int>(state.range(0));
    bench::ArenaScene arena(enemyCount);
    if (!arena.Ready() || arena.EnemyCount() != enemyCount) {
        state.SkipWithError("the arena could not be set up from content");
        return;
    }
    arena.SetTimeMulti(static_cast<float>(state.range(1)));
    for (int warm = 0; warm < kWarmFrames; ++warm) {
        arena.TopUpArrows();
        arena.Step();
    }

    bench::BareArena bare({.enemyCount = enemyCount,
                           .deltaTime = bench::kArenaFrameSeconds * arena.TimeMulti(),
                           .enemyRadius = arena.EnemyRadius(),
                           .arrowCount = bench::ArenaScene::kArrowsInFlight,
                           .arrowSpeed = arena.ArrowSpeed() * arena.TimeMulti(),
                           .arrowRange = bench::ArenaScene::kArrowRange});
    std::vector<double> frames;
    std::vector<double> bareFrames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    bareFrames.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    long long totalAllocations = 0;
    long long flyingSum = 0;
    int samples = 0;
    for (auto _ : state) {
        // Arrows are topped up between frames (below, untimed); their flights and hits are the frame's.
        const long long allocationsBefore = bench::AllocationCount();
        const auto start = Clock::now();
        arena.Step();
        const auto done = Clock::now();
        const long long allocations = bench::AllocationCount() - allocationsBefore;
        mostAllocations = std::max(mostAllocations, allocations);
        totalAllocations += allocations;
        frames.push_back(Microseconds(done - start));
        benchmark::DoNotOptimize(bare.Step());
        bareFrames.push_back(Microseconds(Clock::now() - done));
        state.PauseTiming();
        flyingSum += arena.ArrowsInFlight();
        ++samples;
        arena.TopUpArrows();
        state.ResumeTiming();
    }
    state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
    state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
    state.counters["bare_us_median"] = bench::Percentile(bareFrames, 0.5);
    state.counters["bare_us_p99"] = bench::Percentile(bareFrames, 0.99);
    state.counters["ratio_median"] = bench::Percentile(frames, 0.5) / bench::Percentile(bareFrames, 0.5);
    state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations);
    state.counters["allocs_total"] = static_cast<double>(totalAllocations);
    state.counters["arrows_in_flight"] = samples > 0 ? static_cast<double>(flyingSum) / samples : 0.0;
    state.counters["enemies"] = arena.EnemyCount();
}
BENCHMARK(BM_ArenaFrame)
    ->ArgsProduct({{100, 250, 500, 1000}, {1, 3}})
    ->ArgNames({"enemies", "time_multi"})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
