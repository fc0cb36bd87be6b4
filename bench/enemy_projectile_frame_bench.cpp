/*
 * Times whole engine frames of a crowded arena in which melee and ranged enemies surround one hero
 * while extra shots cross it. RangedArena builds the scene from content templates and owns the
 * host; the benchmark checks that the setup succeeded, warms it up, then alternates a timed Step
 * with an untimed TopUpShots that restores the number of flying shots. Frame times and allocation
 * counts are taken by hand around Step, next to the library's own timing.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_enemy_ring.h"
#include "config/enemy_config.h"
#include "core/pool/pool_holder.h"
#include "core/pool/pool_manager.h"
#include "core/utils/gp_utitlities.h"
#include "counting_allocator.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "endless_run_mode.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_templates.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/player_control.h"
#include "percentile.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The farthest, slowest enemy needs 40 s to arrive: by then every pool and buffer has grown to its size.
constexpr int kWarmFrames = 2700;
constexpr const char* kMeleeTemplate = "Enemy_NormalSnake";
constexpr const char* kRangedTemplate = "Enemy_NormalBonemage";
// Enemy shots kept in flight besides the ranged enemies' own, crossing the arena past the hero.
constexpr int kShotsInFlight = 300;

// Holds a global switch for its lifetime, so the early exit on a failed setup clears it too. The
// destructor writes false rather than the earlier value, so two of these must not overlap.
struct EnemyDamageBlocked {
    EnemyDamageBlocked() { game::PlayModeCombatDebugSettings::BlockEnemyDamage = true; }
    ~EnemyDamageBlocked() { game::PlayModeCombatDebugSettings::BlockEnemyDamage = false; }
};

// The template library is constructed with this table, so the component types are registered
// before Load reads a template.
engine::ComponentTypes EnemyTypes() {
    engine::ComponentTypes types;
    game::EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

// A bare hero at the origin (no stats: hits reach him and change nothing) among `enemyCount` shipped
// enemies on the ring, every third one ranged, in a running arena.
class RangedArena {
public:
    // The order matters: templates are loaded before SpawnRing looks them up, and the pool,
    // registry and hero exist before the first enemy is spawned. The result of Load is dropped
    // because a failure shows later in Ready() or EnemyCount().
    explicit RangedArena(int enemyCount) {
        (void)game::EnemyTemplates::Load(enemies_, kContent / "EnemyTemplates");
        pool_ = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
        engine::GameObject::Create("PoolManager")->AddComponent<game::PoolManager>();
        engine::GameObject::Create("collision")->AddComponent<game::CustomCollisionManager>();
        registry_ = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
        manager_ = engine::GameObject::Create("gameplay")->AddComponent<game::GameplayManager>();
        manager_->SetRunMode(std::make_unique<bench::EndlessRunMode>());
        manager_->ChangeState(game::GameplayState::Ready);

        engine::GameObject* heroObject = engine::GameObject::Create("hero");
        auto* collider = heroObject->AddComponent<game::CustomCylinderCollider>();
        collider->Configure(0.5f, 1.8f, game::CustomCollisionLayer::Player,
                            game::CustomCollisionLayer::EnemyProjectile);
        hero_ = heroObject->AddComponent<game::PlayerControl>();
        collider->SetPlayerOwner(engine::Ref<game::PlayerControl>(hero_));
        game::GP_Utitlities::RegisterPlayer(engine::Ref<game::PlayerControl>(hero_));
        SpawnRing(enemyCount);
    }
    // The body runs before the members are destroyed, so the hero is unregistered while the host
    // still exists.
    ~RangedArena() { game::GP_Utitlities::UnregisterPlayer(engine::Ref<game::PlayerControl>(hero_)); }

    // The prefab stays null when SpawnRing could not find both enemy templates.
    bool Ready() const {
        return shotPrefab_ != nullptr && manager_->CurrentState() == game::GameplayState::Loop;
    }
    int EnemyCount() const { return registry_->RegisteredCount(); }
    void Step() { host_.Step(); }

    // shots_ also keeps references to shots that have landed, so its size is not the number in
    // flight.
    int ShotsInFlight() const {
        return static_cast<int>(std::count_if(shots_.begin(), shots_.end(),
                                              [](const auto& shot) { return shot && shot->IsFlying(); }));
    }

    // Straight shots from a circle of radius 12, each aimed 3 units beside the hero, until kShotsInFlight
    // of them fly.
    void TopUpShots() {
        game::PoolManager* pool = game::PoolManager::Instance().Get();
        for (int flying = ShotsInFlight(); flying < kShotsInFlight; ++flying) {
            // Each step turns about 137.5 degrees, which spreads consecutive shots around the
            // circle. The angle is a member, so the next call carries on where this one stopped.
            nextAngle_ += 2.3999632f;
            const engine::Vector3 from(12.0f * std::cos(nextAngle_), 1.0f, 12.0f * std::sin(nextAngle_));
            // At right angles to the starting direction as seen from the hero. At angle 0 the shot
            // goes from (12, 1, 0) towards (0, 1, -3), and its line passes the origin at 36 /
            // sqrt(153), about 2.9 units, well outside the hero's radius of 0.5.
            const engine::Vector3 beside(3.0f * std::sin(nextAngle_), 1.0f, -3.0f * std::cos(nextAngle_));
            game::EnemyBotProjectile* shot = pool->Get(shotPrefab_);
            if (shot == nullptr) return;
            shot->gameObject()->SetActive(true);
            shot->transform()->SetPosition(from);
            shot->Initialize(beside - from, hero_, beside, 1, from, flight_);
            // The pool can hand out a shot that is already listed; adding it again would make
            // ShotsInFlight count it twice.
            if (std::find(shots_.begin(), shots_.end(), shot) == shots_.end()) shots_.emplace_back(shot);
        }
    }

private:
    void SpawnRing(int count) {
        const auto* melee = EnemyOf(kMeleeTemplate);
        const auto* ranged = dynamic_cast<const game::EnemyRangedBot*>(EnemyOf(kRangedTemplate));
        // Leaves before anything is spawned, with shotPrefab_ still null, so Ready() reports the
        // failure.
        if (melee == nullptr || ranged == nullptr) return;
        shotPrefab_ = ranged->projectilePrefab.Get();
        const std::vector<bench::RingEnemy> ring = bench::EnemyRing(count);
        for (int i = 0; i < count; ++i) {
            const bench::RingEnemy& place = ring[static_cast<size_t>(i)];
            // Indices 0, 3, 6 and so on: 334 ranged and 666 melee enemies out of 1000.
            const bool isRanged = i % 3 == 0;
            // The library gives out const templates, while the pool is handed a mutable prefab
            // pointer.
            game::BaseEnemyControl* prefab = const_cast<game::BaseEnemyControl*>(isRanged ? ranged : melee);
            game::BaseEnemyControl* enemy =
                pool_->Get(prefab, nullptr, place.position, engine::IdentityRotation(),
                           isRanged ? kRangedTemplate : kMeleeTemplate);
            // A spawn that stops here leaves fewer enemies than asked for, which the benchmark
            // detects by comparing EnemyCount() with its argument.
            if (enemy == nullptr) return;
            game::EnemyConfigs config;
            config.Health = 100.0f;
            config.Damage = 1.0f;
            config.MovementSpeed = place.movementSpeed;
            config.HightForce = place.hightForce;
            // Both ranges are far below the ring's inner radius of 20, so all enemies start out of
            // reach and have to walk in.
            config.AttackRange = isRanged ? 6.5f : 1.5f;
            config.RatePunch = isRanged ? 2.0f : 1.0f;
            config.ProjectileAttackDefinition = flight_;
            enemy->Init(&config, config.AttackRange);
        }
    }

    const game::BaseEnemyControl* EnemyOf(const char* name) const {
        const engine::GameObject* root = enemies_.Find(name);
        return root != nullptr ? root->GetComponent<game::BaseEnemyControl>() : nullptr;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::TestHost host_{{.frameSeconds = kFrameSeconds}};
    engine::TemplateLibrary enemies_{EnemyTypes()};
    game::PoolHolder* pool_ = nullptr;
    game::EnemiesController* registry_ = nullptr;
    game::GameplayManager* manager_ = nullptr;
    game::PlayerControl* hero_ = nullptr;
    game::EnemyBotProjectile* shotPrefab_ = nullptr;
    // Shared by the enemies' configs and the extra shots, so both are given the same speed and
    // lifetime.
    const game::EnemyProjectileAttackDefinition flight_{.Enabled = true, .Speed = 8, .Lifetime = 3};
    std::vector<engine::Ref<game::EnemyBotProjectile>> shots_;
    float nextAngle_ = 0.0f;
};

// One logic frame with 1,000 enemies (a third of them shooting) and kShotsInFlight enemy shots crossing
// the arena: the run loop, the enemies' states and movement job, every shot's flight and the collision
// pass, as one engine frame of 1/60 s. Reports median and p99 in microseconds and the most heap
// allocations any measured frame made.
void BM_RangedArenaFrame(benchmark::State& state) {
    // Declared before the arena, so damage stays blocked until the arena is gone.
    const EnemyDamageBlocked blocked;
    RangedArena arena(static_cast<int>(state.range(0)));
    if (!arena.Ready() || arena.EnemyCount() != state.range(0)) {
        state.SkipWithError("the arena could not be set up from content");
        return;
    }
    // 2700 frames of 1/60 s are 45 s of game time, 5 s more than the slowest walk from the outer
    // edge. Shots are topped up here as well, so the pool reaches its full size before measuring.
    for (int warm = 0; warm < kWarmFrames; ++warm) {
        arena.TopUpShots();
        arena.Step();
    }
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    long long flyingSum = 0;
    int samples = 0;
    for (auto _ : state) {
        const long long allocationsBefore = bench::AllocationCount();
        const auto start = Clock::now();
        arena.Step();
        const auto done = Clock::now();
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - allocationsBefore);
        frames.push_back(std::chrono::duration<double, std::micro>(done - start).count());
        state.PauseTiming();
        // Sampled before the top-up, so the average shows what was left flying after a frame,
        // which can be below kShotsInFlight.
        flyingSum += arena.ShotsInFlight();
        ++samples;
        // Outside both the paused benchmark time and the allocation window, so launching
        // replacement shots is not charged to a frame.
        arena.TopUpShots();
        state.ResumeTiming();
    }
    state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
    state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations);
    state.counters["shots_in_flight"] = samples > 0 ? static_cast<double>(flyingSum) / samples : 0.0;
    state.counters["enemies"] = arena.EnemyCount();
}
BENCHMARK(BM_RangedArenaFrame)->Arg(1000)->ArgName("enemies")->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
