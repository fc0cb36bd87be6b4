/*
 * Compares a parallel-for run through the job system with a plain loop doing the same walk. Both
 * sides start from identical positions and speeds but keep separate storage, so neither moves the
 * other's walkers. Each iteration times the bare loop first and the job second, and the samples
 * become medians, p99 values and a ratio after the loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/jobs/job_system.h"
#include "ring_walk_job.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: 5000
// samples at 0.99 give 4949.01, so element 4949. The samples must not be empty, since size() - 1
// would wrap.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// One parallel-for step (schedule and complete, batches of 64) against the bare loop doing the same
// arithmetic over the same count, interleaved so both see the same machine. Arguments: count, workers.
void BM_ParallelForAgainstBareLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int workers = static_cast<int>(state.range(1));
    engine::jobs::JobSystem system(workers);
    engine::jobs::FixedArray<engine::Vector3> positions(count);
    engine::jobs::FixedArray<float> speeds(count);
    engine::jobs::FixedArray<float> distancesSq(count);
    std::vector<engine::Vector3> barePositions(static_cast<size_t>(count));
    std::vector<float> bareSpeeds(static_cast<size_t>(count));
    std::vector<float> bareDistancesSq(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 0.1f;
        // Radii cycle through 20 to 40 and speeds through 1 to 3. Walker 25 stands at radius 24,
        // angle 2.5, with speed 2.
        const float radius = 20.f + static_cast<float>(i % 21);
        positions[i] =
            barePositions[static_cast<size_t>(i)] = {radius * std::cos(angle), 0.f, radius * std::sin(angle)};
        speeds[i] = bareSpeeds[static_cast<size_t>(i)] = 1.f + static_cast<float>(i % 3);
    }
    // The job refers to the three arrays rather than copying them, so they must outlive it.
    bench::RingWalkJob job{positions, speeds, distancesSq, 1.f / 600.f};
    std::vector<double> bare;
    std::vector<double> jobs;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench::BareRingWalk(barePositions.data(), bareSpeeds.data(), bareDistancesSq.data(), count,
                            job.deltaTime);
        benchmark::ClobberMemory();
        const auto between = Clock::now();
        // Complete() is inside the timed span, so the sample includes scheduling and waiting. A
        // count of 100 splits into batches of 64 and 36.
        system.ScheduleParallelFor(job, count, 64).Complete();
        benchmark::ClobberMemory();
        bare.push_back(Microseconds(between - start));
        jobs.push_back(Microseconds(Clock::now() - between));
    }
    state.counters["bare_median_us"] = Percentile(bare, 0.5);
    state.counters["bare_p99_us"] = Percentile(bare, 0.99);
    state.counters["job_median_us"] = Percentile(jobs, 0.5);
    state.counters["job_p99_us"] = Percentile(jobs, 0.99);
    state.counters["ratio_median"] = Percentile(jobs, 0.5) / Percentile(bare, 0.5);
}
BENCHMARK(BM_ParallelForAgainstBareLoop)
    ->ArgsProduct({{100, 1000}, {0, 1, 2, 4, 7}})
    ->ArgNames({"count", "workers"})
    ->Iterations(5000);

}  // namespace
