#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "bench_enemy_ring.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/enemy_config.h"
#include "config/hero_database.h"
#include "core/game_setting_data.h"
#include "core/pool/pool_holder.h"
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
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"

// The arena frame's scene, shared by its benchmark and by the test that pins its outcome: the shipped bow
// hero among enemies on a ring, with a steady stream of piercing arrows.
namespace bench {

inline constexpr float kArenaFrameSeconds = 1.0f / 60.0f;

// The hero takes no damage (and the enemies none either unless `enemiesTakeDamage`) for the guard's
// lifetime; haptics off.
struct ArenaDamageRules {
    explicit ArenaDamageRules(bool enemiesTakeDamage) {
        game::PlayModeCombatDebugSettings::BlockHeroDamage = true;
        game::PlayModeCombatDebugSettings::BlockEnemyDamage = !enemiesTakeDamage;
        // The test host's vibrator records every call (it allocates); a device's does not.
        game::GameSettingData::IsPlayVibration = false;
    }
    ~ArenaDamageRules() {
        game::PlayModeCombatDebugSettings::BlockHeroDamage = false;
        game::PlayModeCombatDebugSettings::BlockEnemyDamage = false;
        game::GameSettingData::IsPlayVibration = true;
        game::EnemyHeroLinks::Get() = {};
    }
    ArenaDamageRules(const ArenaDamageRules&) = delete;
    ArenaDamageRules& operator=(const ArenaDamageRules&) = delete;
};

// The shipped bow hero in a running arena among `enemyCount` pooled enemies on a ring (radius 20 to 40,
// speeds 1 to 3, every other one hopping), set up as the tests set up a run. The movement job runs on
// `jobWorkers` workers (0: inline at its sync).
class ArenaScene {
public:
    // Hero arrows kept in flight besides the hero's own shots, and how far they fly.
    static constexpr int kArrowsInFlight = 150;
    static constexpr float kArrowRange = 21.0f;

    explicit ArenaScene(int enemyCount, int jobWorkers = -1) {
        const std::filesystem::path content = OSTIV_CONTENT_DIR;
        auto* holder = engine::GameObject::Create("config")->AddComponent<game::ConfigHolder>();
        holder->HeroDatabase = game::LoadContentObject<game::HeroDatabaseSO>(content, "HeroDatabase");
        (void)heroes_.LoadFolder(content / "HeroTemplates");
        (void)game::EnemyTemplates::Load(enemies_, content / "EnemyTemplates");
        const game::HeroConfig* bow = nullptr;
        if (holder->HeroDatabase) {
            for (const auto& hero : holder->HeroDatabase->HeroConfigs())
                if (hero->LogicType() == game::HeroLogicType::Bow) bow = hero.get();
        }
        pool_ = engine::GameObject::Create("PoolHolder")->AddComponent<game::PoolHolder>();
        engine::GameObject::Create("collision")->AddComponent<game::CustomCollisionManager>();
        registry_ = engine::GameObject::Create("enemies")->AddComponent<game::EnemiesController>();
        if (jobWorkers >= 0) registry_->SetJobWorkerCount(jobWorkers);
        manager_ = engine::GameObject::Create("gameplay")->AddComponent<game::GameplayManager>();
        manager_->SetRunMode(std::make_unique<EndlessRunMode>());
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
    // In the order spawned.
    const std::vector<game::BaseEnemyControl*>& Enemies() const { return spawned_; }
    const game::EnemiesController& Registry() const { return *registry_; }
    game::PlayerControl* Hero() const { return hero_; }
    void SetTimeMulti(float value) { manager_->SetTimeMulti(value); }
    float TimeMulti() const { return manager_->TimeMulti(); }
    // The spawned enemies' collider radius and the arrows' speed, for a scene of the same sizes.
    float EnemyRadius() const {
        const game::CustomCylinderCollider* collider =
            spawned_.empty() ? nullptr : spawned_.front()->customCollider.Get();
        return collider != nullptr ? collider->Radius() : 0.5f;
    }
    float ArrowSpeed() const { return hero_->Logic()->ProjectileSpeed(); }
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
            kArrowRange / (logic->ProjectileSpeed() * manager_->TimeMulti() * kArenaFrameSeconds);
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
    static engine::ComponentTypes HeroTypes() {
        engine::ComponentTypes types;
        game::HeroTemplates::RegisterComponentTypes(types);
        return types;
    }
    static engine::ComponentTypes EnemyTypes() {
        engine::ComponentTypes types;
        game::EnemyTemplates::RegisterComponentTypes(types);
        return types;
    }

    void SpawnRing(int count) {
        static constexpr const char* kEnemyTemplate = "Enemy_Goblin";
        const engine::GameObject* root = enemies_.Find(kEnemyTemplate);
        auto* prefab = root != nullptr ? root->GetComponent<game::BaseEnemyControl>() : nullptr;
        if (prefab == nullptr) return;
        for (const RingEnemy& spot : EnemyRing(count)) {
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
            spawned_.push_back(enemy);
        }
    }

    engine::TestHost host_{{.frameSeconds = kArenaFrameSeconds}};
    engine::TemplateLibrary heroes_{HeroTypes()};
    engine::TemplateLibrary enemies_{EnemyTypes()};
    game::PoolHolder* pool_ = nullptr;
    game::EnemiesController* registry_ = nullptr;
    game::GameplayManager* manager_ = nullptr;
    game::PlayerControl* hero_ = nullptr;
    std::vector<game::BaseEnemyControl*> spawned_;
    std::vector<game::KazekiriProjectile*> arrows_;
    float nextAngle_ = 0.0f;
};

}  // namespace bench
