/*
 * Times one movement step of the enemy registry in three phases (schedule, wait for the job, sync)
 * and then, in the same iteration, a bare loop over the same walkers. SpawnRing fills both sides
 * from one ring, so positions, speeds and attack range agree. The warm-up has to end with the
 * pending job completed, because the timed part opens by scheduling a new one. Samples are kept
 * per iteration in nanoseconds per enemy and reduced to medians and p99 values once the loop is
 * over.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bare_arena.h"
#include "bench_enemy_ring.h"
#include "config/enemy_config.h"
#include "counting_allocator.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemies_controller.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "percentile.h"
#include "run/collision/custom_cylinder_collider.h"

namespace {

using Clock = std::chrono::steady_clock;

// Small enough that every walker is still walking at the end of the run.
constexpr float kDeltaTime = 1e-4f;

double Nanoseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::nano>(duration).count();
}

// The ring's walkers as registered enemies, and the same walkers in the bare arrays.
void SpawnRing(int count, bench::BareMovement& bare) {
    constexpr float kAttackRange = 1.5f;
    const std::vector<bench::RingEnemy> ring = bench::EnemyRing(count);
    for (const bench::RingEnemy& spot : ring) {
        engine::GameObject* object = engine::GameObject::Create("enemy");
        // The object stays inactive while its components are added and the collider is wired up,
        // so activation finds the collider and the position already in place.
        object->SetActive(false);
        auto* enemy = object->AddComponent<game::BasicEnemy>();
        enemy->customCollider.SetTarget(object->AddComponent<game::CustomCylinderCollider>());
        object->transform()->SetPosition(spot.position);
        object->SetActive(true);
        game::EnemyConfigs config;
        config.Health = 100.0f;
        config.MovementSpeed = spot.movementSpeed;
        config.HightForce = spot.hightForce;
        config.AttackRange = kAttackRange;
        config.RatePunch = 1.0f;
        enemy->Init(&config, config.AttackRange);
    }
    // The bare side takes the same vector in the same order, so index i is the same walker on both
    // sides.
    bare.Place(ring, kAttackRange);
}

// One steady movement step of the registry (schedule, job, sync) against the bare loop over the same
// count, interleaved so both see the same machine; allocs_per_frame is the most any step allocated (the
// process counts every allocation, see counting_allocator.h). Arguments: enemy count, job workers (0 runs
// inline).
void BM_EnemyMovementStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int workers = static_cast<int>(state.range(1));
    engine::Host host;
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
    registry->SetJobWorkerCount(workers);
    auto bare = std::make_unique<bench::BareMovement>(kDeltaTime);
    SpawnRing(count, *bare);
    registry->OnUpdate(kDeltaTime);  // idle to walking
    for (int warm = 0; warm < 10; ++warm) {
        registry->CompleteJobsAndSync(kDeltaTime);
        registry->ScheduleJobs(kDeltaTime);
    }
    // The last warm round ends with a schedule, so this call completes it and leaves nothing
    // outstanding for the first timed ScheduleJobs.
    registry->CompleteJobsAndSync(kDeltaTime);

    std::vector<double> schedule, job, sync, step, bareLoop;
    for (auto* list : {&schedule, &job, &sync, &step, &bareLoop})
        list->reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    for (auto _ : state) {
        const long long allocationsBefore = bench::AllocationCount();
        const auto start = Clock::now();
        registry->ScheduleJobs(kDeltaTime);
        const auto scheduled = Clock::now();
        // Waiting here gives the job its own end stamp, so the sync phase is timed from a point
        // where the wait has already returned.
        registry->WaitForPendingMovementJob();
        const auto completed = Clock::now();
        registry->CompleteJobsAndSync(kDeltaTime);
        const auto synced = Clock::now();
        // Read before the bare loop and the push_back calls, so the difference covers the three
        // registry phases. Keeping the maximum lets a single allocating step among 3000 show up.
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - allocationsBefore);
        for (int i = 0; i < count; ++i) bare->job.Execute(i);
        benchmark::ClobberMemory();
        const auto bareDone = Clock::now();

        // A step of 50,000 ns over 500 enemies is stored as 100 ns, which makes runs of different
        // counts comparable.
        const double perEnemy = 1.0 / static_cast<double>(count);
        schedule.push_back(Nanoseconds(scheduled - start) * perEnemy);
        job.push_back(Nanoseconds(completed - scheduled) * perEnemy);
        sync.push_back(Nanoseconds(synced - completed) * perEnemy);
        step.push_back(Nanoseconds(synced - start) * perEnemy);
        bareLoop.push_back(Nanoseconds(bareDone - synced) * perEnemy);
    }
    state.counters["schedule_ns_median"] = bench::Percentile(schedule, 0.5);
    state.counters["job_ns_median"] = bench::Percentile(job, 0.5);
    state.counters["sync_ns_median"] = bench::Percentile(sync, 0.5);
    state.counters["step_ns_median"] = bench::Percentile(step, 0.5);
    state.counters["step_ns_p99"] = bench::Percentile(step, 0.99);
    state.counters["bare_ns_median"] = bench::Percentile(bareLoop, 0.5);
    state.counters["bare_ns_p99"] = bench::Percentile(bareLoop, 0.99);
    // A ratio of two medians, not the median of per-iteration ratios: 30 ns against 20 ns gives
    // 1.5.
    state.counters["ratio_median"] = bench::Percentile(step, 0.5) / bench::Percentile(bareLoop, 0.5);
    state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations);
}
// Four counts by five worker settings make 20 runs. The 3000 steps of kDeltaTime add up to 0.3, so
// raising either value moves the walkers further in and can end the steady walking being measured.
BENCHMARK(BM_EnemyMovementStep)
    ->ArgsProduct({{100, 250, 500, 1000}, {0, 1, 2, 4, 7}})
    ->ArgNames({"count", "workers"})
    ->Iterations(3000);

}  // namespace
