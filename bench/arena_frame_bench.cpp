#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench_enemy_ring.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/enemy_config.h"
#include "config/hero_database.h"
#include "core/game_setting_data.h"
#include "core/pool/pool_holder.h"
#include "counting_allocator.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "endless_run_mode.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/enemy_templates.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/hero_templates.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "percentile.h"
#include "run/collision/custom_collision_manager.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmFrames = 600;
constexpr const char* kEnemyTemplate = "Enemy_Goblin";
// Hero arrows kept in flight besides the hero's own shots, and how far they fly.
constexpr int kArrowsInFlight = 150;
constexpr float kArrowRange = 21.0f;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Both ways of damage off for the bench's lifetime, so the enemy count holds; haptics off.
struct DamageBlocked {
    DamageBlocked() {
        game::PlayModeCombatDebugSettings::BlockHeroDamage = true;
        game::PlayModeCombatDebugSettings::BlockEnemyDamage = true;
        // The test host's vibrator records every call (it allocates); a device's does not.
        game::GameSettingData::IsPlayVibration = false;
    }
    ~DamageBlocked() {
        game::PlayModeCombatDebugSettings::BlockHeroDamage = false;
        game::PlayModeCombatDebugSettings::BlockEnemyDamage = false;
        game::GameSettingData::IsPlayVibration = true;
        game::EnemyHeroLinks::Get() = {};
    }
};

engine::ComponentTypes HeroTypes() {
    engine::ComponentTypes types;
    game::HeroTemplates::RegisterComponentTypes(types);
    return types;
}

engine::ComponentTypes EnemyTypes() {
    engine::ComponentTypes types;
    game::EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

// The shipped bow hero in a running arena among `enemyCount` pooled enemies on a ring (radius 20 to 40,
// speeds 1 to 3, every other one hopping), set up as the tests set up a run.
class Arena {
public:
    explicit Arena(int enemyCount) {
        auto* holder = engine::GameObject::Create("config")->AddComponent<game::ConfigHolder>();
        holder->HeroDatabase = game::LoadContentObject<game::HeroDatabaseSO>(kContent, "HeroDatabase");
        (void)heroes_.LoadFolder(kContent / "HeroTemplates");
        (void)game::EnemyTemplates::Load(enemies_, kContent / "EnemyTemplates");
        const game::HeroConfig* bow = nullptr;
        if (holder->HeroDatabase) {
            for (const auto& hero : holder->HeroDatabase->HeroConfigs())
                if (hero->LogicType() == game::HeroLogicType::Bow) bow = hero.get();
        }
        pool_ = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
        engine::GameObject::Create("collision")->AddComponent<game::CustomCollisionManager>();
        registry_ = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
        manager_ = engine::GameObject::Create("gameplay")->AddComponent<game::GameplayManager>();
        manager_->SetRunMode(std::make_unique<bench::EndlessRunMode>());
        manager_->ChangeState(game::GameplayState::Ready);
        if (bow == nullptr) return;
        engine::GameObject* heroObject =
            heroes_.Instantiate(bow->HeroPrefab(), {}, engine::IdentityRotation());
        if (heroObject == nullptr) return;
        hero_ = heroObject->GetComponent<game::PlayerControl>();
        hero_->Init({.DamagePunch = 60,
                     .RangePunch = 14,
                     .CriticalDamage = 1.5f,
                     .RatePunch = 0.05f,
                     .Health = 100,
                     .MaxEnemiesHitLeft = 9,
                     .MaxEnemiesHitRight = 9});
        SpawnRing(enemyCount);
    }

    bool Ready() const { return hero_ != nullptr && manager_->CurrentState() == game::GameplayState::Loop; }
    int EnemyCount() const { return registry_->RegisteredCount(); }
    void SetTimeMulti(float value) { manager_->SetTimeMulti(value); }
    void Step() { host_.Step(); }

    int ArrowsInFlight() const {
        return static_cast<int>(
            std::count_if(arrows_.begin(), arrows_.end(),
                          [](const game::KazekiriProjectile* arrow) { return arrow->IsActive(); }));
    }

    // Launches piercing arrows from the hero, round the compass, towards kArrowsInFlight in flight: as a
    // steady stream, so many a frame that the first to land are replaced as the last of them take off.
    void TopUpArrows() {
        game::HeroBaseLogic* logic = hero_->Logic();
        game::KazekiriProjectile* prefab = logic != nullptr ? logic->DefaultSkillProjectilePrefab() : nullptr;
        if (prefab == nullptr) return;
        const float flightFrames =
            kArrowRange / (logic->ProjectileSpeed() * manager_->TimeMulti() * kFrameSeconds);
        const int launches = static_cast<int>(std::ceil(kArrowsInFlight / std::max(flightFrames, 1.0f)));
        const engine::Vector3 from = hero_->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
        const int flyingBefore = ArrowsInFlight();
        const int target = std::min(kArrowsInFlight, flyingBefore + launches);
        for (int flying = flyingBefore; flying < target; ++flying) {
            nextAngle_ += 2.3999632f;  // the golden angle: directions spread evenly
            const engine::Vector3 direction(std::cos(nextAngle_), 0.0f, std::sin(nextAngle_));
            game::KazekiriProjectile* arrow =
                logic->LaunchProjectile({.prefab = prefab,
                                         .poolKey = "BenchArrow",
                                         .position = from,
                                         .direction = direction,
                                         .damage = 60,
                                         .maxTargets = std::numeric_limits<int>::max(),
                                         .maxRange = kArrowRange});
            if (arrow == nullptr) return;
            if (std::find(arrows_.begin(), arrows_.end(), arrow) == arrows_.end()) arrows_.push_back(arrow);
        }
    }

private:
    void SpawnRing(int count) {
        const engine::GameObject* root = enemies_.Find(kEnemyTemplate);
        auto* prefab = root != nullptr ? root->GetComponent<game::BaseEnemyControl>() : nullptr;
        if (prefab == nullptr) return;
        for (const bench::RingEnemy& spot : bench::EnemyRing(count)) {
            game::BaseEnemyControl* enemy =
                pool_->Get(prefab, nullptr, spot.position, engine::IdentityRotation(), kEnemyTemplate);
            if (enemy == nullptr) return;
            game::EnemyConfigs config;
            config.Health = 100.0f;
            config.Damage = 1.0f;
            config.MovementSpeed = spot.movementSpeed;
            config.HightForce = spot.hightForce;
            config.AttackRange = 1.5f;
            config.RatePunch = 1.0f;
            enemy->Init(&config, config.AttackRange);
        }
    }

    engine::TestHost host_{{.frameSeconds = kFrameSeconds}};
    engine::TemplateLibrary heroes_{HeroTypes()};
    engine::TemplateLibrary enemies_{EnemyTypes()};
    game::PoolHolder* pool_ = nullptr;
    game::EnemiesController* registry_ = nullptr;
    game::GameplayManager* manager_ = nullptr;
    game::PlayerControl* hero_ = nullptr;
    std::vector<game::KazekiriProjectile*> arrows_;
    float nextAngle_ = 0.0f;
};

// One logic frame of a run in its usual end state: the run manager's loop steps, the enemies' movement job,
// the hero's targeting and arrows, the collision evaluation, as one engine frame of 1/60 s. range(0) is
// the enemy count, range(1) the time multiplier. Reports median and p99 in microseconds, the most heap
// allocations any measured frame made, the arrows in flight and the enemies left at the end.
void BM_ArenaFrame(benchmark::State& state) {
    const DamageBlocked blocked;
    const int enemyCount = static_cast<int>(state.range(0));
    Arena arena(enemyCount);
    if (!arena.Ready() || arena.EnemyCount() != enemyCount) {
        state.SkipWithError("the arena could not be set up from content");
        return;
    }
    arena.SetTimeMulti(static_cast<float>(state.range(1)));
    for (int warm = 0; warm < kWarmFrames; ++warm) {
        arena.TopUpArrows();
        arena.Step();
    }

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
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
        state.PauseTiming();
        flyingSum += arena.ArrowsInFlight();
        ++samples;
        arena.TopUpArrows();
        state.ResumeTiming();
    }
    state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
    state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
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
