#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench_enemy_ring.h"
#include "counting_allocator.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "percentile.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::CustomCollisionLayer;
using game::CustomCollisionManager;
using game::CustomCylinderCollider;

constexpr int kProjectileCount = 150;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kProjectileSpeed = 15.0f;
// Projectiles go back to the hero once this far out, switched off and on again as a pool would.
constexpr float kProjectileRange = 14.0f;
constexpr float kArenaHalfExtent = 30.0f;
// Crowded: within 2 to 3 cells of the hero.
constexpr float kCrowdRadius = 10.0f;
constexpr int kWarmFrames = 1200;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

CustomCylinderCollider* MakeCollider(engine::Vector3 position, float radius, float height,
                                     CustomCollisionLayer layer, CustomCollisionLayer mask) {
    engine::GameObject* object = engine::GameObject::Create("collider");
    object->SetActive(false);
    auto* collider = object->AddComponent<CustomCylinderCollider>();
    collider->radius = radius;
    collider->height = height;
    collider->collisionLayer = layer;
    collider->collisionMask = mask;
    object->transform()->SetPosition(position);
    object->SetActive(true);
    return collider;
}

struct Flight {
    CustomCylinderCollider* collider;
    engine::Vector3 velocity;
};

// The same enemies and paths as plain numbers, every projectile tested against every enemy: what the
// frame's swept tests cost without the grid and without engine objects.
struct BareScene {
    std::vector<engine::Vector3> enemies;
    std::vector<engine::Vector3> from;
    std::vector<engine::Vector3> to;

    int SweepAll(float reach) const {
        int hits = 0;
        for (size_t p = 0; p < from.size(); ++p) {
            const engine::Vector2 a(from[p].x, from[p].z);
            const engine::Vector2 b(to[p].x, to[p].z);
            for (const engine::Vector3& enemy : enemies) {
                const float distance =
                    CustomCollisionManager::DistancePointToSegmentSquared({enemy.x, enemy.z}, a, b);
                if (distance <= reach * reach) ++hits;
            }
        }
        return hits;
    }
};

// One steady frame of the collision system: 150 hero projectiles fly (a swept check each, a return to
// the hero and an immediate check for those out of range), enemies shuffle, then the evaluation.
// range(0) is the enemy count, range(1) 0 spreads them over the arena and 1 crowds them around the hero,
// range(2) the radius of one more enemy collider at the arena's centre, as large as a boss's aura or far
// larger than the grid (0: none). Reports per-frame median and p99 in microseconds, the bare
// all-against-all sweep of the same frame and the most heap allocations any measured frame made.
void BM_CollisionFrame(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    const bool crowded = state.range(1) == 1;
    const auto oversizedRadius = static_cast<float>(state.range(2));
    engine::Host host;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);

    (void)MakeCollider({}, 0.5f, 1.8f, CustomCollisionLayer::Player,
                       CustomCollisionLayer::EnemyProjectile | CustomCollisionLayer::Pickup);
    std::vector<CustomCylinderCollider*> enemies;
    BareScene bare;
    const std::vector<bench::RingEnemy> crowd =
        crowded ? bench::EnemyRing(
                      enemyCount,
                      {.innerRadius = 1.0f, .outerRadius = kCrowdRadius, .evenByArea = true, .seed = 7})
                : std::vector<bench::RingEnemy>{};
    for (int index = 0; index < enemyCount; ++index) {
        engine::Vector3 position;
        if (crowded) {
            position = crowd[static_cast<size_t>(index)].position;
        } else {
            position = {(unit(random) * 2.0f - 1.0f) * kArenaHalfExtent, 0.0f,
                        (unit(random) * 2.0f - 1.0f) * kArenaHalfExtent};
        }
        enemies.push_back(MakeCollider(position, 0.5f, 1.8f, CustomCollisionLayer::Enemy,
                                       CustomCollisionLayer::PlayerProjectile));
        bare.enemies.push_back(position);
    }
    if (oversizedRadius > 0.0f)
        (void)MakeCollider({}, oversizedRadius, 1.8f, CustomCollisionLayer::Enemy,
                           CustomCollisionLayer::PlayerProjectile);
    std::vector<Flight> flights;
    for (int index = 0; index < kProjectileCount; ++index) {
        const float angle = 6.2831853f * static_cast<float>(index) / kProjectileCount;
        const float travelled = kProjectileRange * static_cast<float>(index % 10) / 10.0f;
        const engine::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        flights.push_back(
            {MakeCollider(direction * travelled + engine::Vector3(0.0f, 1.0f, 0.0f), 0.25f, 0.5f,
                          CustomCollisionLayer::PlayerProjectile, CustomCollisionLayer::Enemy),
             direction * kProjectileSpeed});
    }
    bare.from.resize(flights.size());
    bare.to.resize(flights.size());
    CustomCollisionManager& manager = *CustomCollisionManager::Instance();
    // One engine frame starts every behaviour: the frames below call the manager directly, and a
    // collider enabled again before its first start would join the world's start queue each time.
    host.Step(kFrameSeconds);

    int frameNumber = 0;
    const auto frame = [&] {
        const float shuffle = frameNumber % 2 == 0 ? 0.02f : -0.02f;
        for (CustomCylinderCollider* enemy : enemies) {
            engine::Transform* transform = enemy->transform();
            transform->SetPosition(transform->position() + engine::Vector3(shuffle, 0.0f, 0.0f));
        }
        manager.InvalidateQueryIndex();
        for (size_t index = 0; index < flights.size(); ++index) {
            Flight& flight = flights[index];
            engine::Transform* transform = flight.collider->transform();
            const engine::Vector3 previous = flight.collider->WorldCenter();
            engine::Vector3 next = transform->position() + flight.velocity * kFrameSeconds;
            const bool returning =
                engine::VectorMath::Magnitude(engine::Vector2(next.x, next.z)) > kProjectileRange;
            bare.from[index] = previous;
            bare.to[index] = next;
            if (returning) {
                engine::GameObject* object = flight.collider->gameObject();
                object->SetActive(false);
                transform->SetPosition({0.0f, 1.0f, 0.0f});
                object->SetActive(true);
                manager.CheckOverlapsImmediately(flight.collider);
                continue;
            }
            transform->SetPosition(next);
            (void)manager.CheckSweptOverlaps(flight.collider, previous);
        }
        manager.RemoveInvalidColliders();
        manager.EvaluateCollisions();
        ++frameNumber;
    };
    for (int warm = 0; warm < kWarmFrames; ++warm) frame();

    std::vector<double> frames;
    std::vector<double> bareFrames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    bareFrames.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    long long totalAllocations = 0;
    for (auto _ : state) {
        const long long allocationsBefore = bench::AllocationCount();
        const auto start = Clock::now();
        frame();
        const auto done = Clock::now();
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - allocationsBefore);
        totalAllocations += bench::AllocationCount() - allocationsBefore;
        benchmark::DoNotOptimize(bare.SweepAll(0.75f));
        const auto bareDone = Clock::now();
        frames.push_back(Microseconds(done - start));
        bareFrames.push_back(Microseconds(bareDone - done));
    }
    state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
    state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
    state.counters["bare_sweep_us_median"] = bench::Percentile(bareFrames, 0.5);
    state.counters["ratio_median"] = bench::Percentile(frames, 0.5) / bench::Percentile(bareFrames, 0.5);
    state.counters["active_pairs"] = static_cast<double>(manager.ActivePairCount());
    state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations);
    state.counters["allocs_total"] = static_cast<double>(totalAllocations);
}
BENCHMARK(BM_CollisionFrame)
    ->ArgsProduct({{100, 250, 500, 1000}, {0, 1}, {0}})
    ->ArgNames({"enemies", "crowded", "oversized_radius"})
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The table of a collider too large for the grid among a thousand enemies.
BENCHMARK(BM_CollisionFrame)
    ->ArgsProduct({{1000}, {0}, {10, 1000, 100000}})
    ->ArgNames({"enemies", "crowded", "oversized_radius"})
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
