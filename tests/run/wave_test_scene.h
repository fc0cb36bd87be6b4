#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/enemy_config.h"
#include "config/stage_config.h"
#include "core/pool/pool_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_templates.h"
#include "enemies/registry_test_enemies.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "recording_run_mode.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game::testing {

// Enemy ids of the scene's database: a walker set up for combat, and one whose template has no collider,
// so it is never initialised and the registry never takes it.
inline constexpr int kWalkerId = 1;
inline constexpr int kUnfitId = 2;

inline WayEnemy Entry(int count, float spawnInterval = 0, float delaySpawn = 0, int enemyId = kWalkerId) {
    WayEnemy entry;
    entry.EnemyID = enemyId;
    entry.EnemyCount = count;
    entry.SpawnInterval = spawnInterval;
    entry.DelaySpawn = delaySpawn;
    return entry;
}

inline StageEnemyConfig Wave(std::vector<WayEnemy> entries, int enemyCountRemain = 0, float waveDelay = 0) {
    StageEnemyConfig wave;
    wave.EnemyCountRemain = enemyCountRemain;
    wave.WaveDelay = waveDelay;
    for (WayEnemy& entry : entries) wave.WayEnemies.emplace_back(std::move(entry));
    return wave;
}

inline StageConfigSO Stage(std::vector<std::optional<StageEnemyConfig>> waves) {
    StageConfigSO stage;
    stage.StageID = 1;
    stage.StageEnemyConfigs = std::move(waves);
    return stage;
}

// The enemy database of the two kinds above.
inline EnemyDatabaseSO WaveTestEnemyDatabase() {
    EnemyDatabaseSO database;
    for (const auto& [id, name] : {std::pair{kWalkerId, "Walker"}, std::pair{kUnfitId, "Unfit"}}) {
        auto config = std::make_shared<EnemyConfigs>();
        config->ID = id;
        config->Health = 10.0f;
        config->Damage = 1.0f;
        config->MovementSpeed = 0.0f;
        config->AttackRange = 1.0f;
        database.Enemies.push_back(std::move(config));
        database.EnemyPrefabs.push_back({.EnemyID = id, .EnemyPrefab = name});
    }
    database.Initialize();
    return database;
}

// The object templates of the two kinds above.
inline std::shared_ptr<engine::TemplateLibrary> WaveTestEnemyTemplates() {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    auto templates = std::make_shared<engine::TemplateLibrary>(std::move(types));
    const nlohmann::json document = {{"templates",
                                      {{{"name", "Walker"},
                                        {"components",
                                         {{{"type", "BasicEnemy"}, {"fields", {{"customCollider", ""}}}},
                                          {{"type", "CustomCylinderCollider"}}}}},
                                       {{"name", "Unfit"}, {"components", {{{"type", "BasicEnemy"}}}}}}}};
    templates->Load(document, "wave scene");
    return templates;
}

// Three spawn points for the arena, 10 to 12 units along x.
inline void AddWaveTestSpawnPoints(EnvironmentControl& arena) {
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* point = engine::GameObject::Create("spawn " + std::to_string(i));
        point->transform()->SetPosition({10.0f + static_cast<float>(i), 0.0f, 10.0f});
        arena.enemySpawnPoints.emplace_back(point->AddComponent<engine::ParticleSystem>());
    }
}

// A main scene for spawning: the configuration holder with the two enemy kinds, their templates, the object
// pool, the enemy registry (movement inline), an arena with three spawn points and the run manager, whose
// run mode is a recording campaign one. Frames are a quarter second, exact in binary.
class WaveScene {
public:
    WaveScene() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->EnemyDatabase = std::make_shared<EnemyDatabaseSO>(WaveTestEnemyDatabase());
        pool = engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        registry->SetJobWorkerCount(0);
        arena = engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        AddWaveTestSpawnPoints(*arena);
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->enemiesController = registry;
        gameplay->environmentControl = arena;
        templates = WaveTestEnemyTemplates();
        gameplay->enemyTemplates = templates;
        auto mode = std::make_unique<RecordingRunMode>(&modeLog);
        runMode = mode.get();
        gameplay->SetRunMode(std::move(mode));
    }

    // The stage's waves, then Loop through Ready; no wave has started.
    void EnterRun(const StageConfigSO& stage) {
        gameplay->BuildWaveList(stage);
        gameplay->ChangeState(GameplayState::Ready);
    }

    // The run's live enemies (enabled and not dying), in activation order.
    static std::vector<BaseEnemyControl*> LiveEnemies() {
        std::vector<BaseEnemyControl*> enemies;
        BaseEnemyControl::CopyActiveTo(enemies);
        std::erase_if(enemies, [](const BaseEnemyControl* enemy) { return !enemy->IsActiveState(); });
        return enemies;
    }

    // Kills up to count live enemies at once.
    static void Kill(int count) {
        for (BaseEnemyControl* enemy : LiveEnemies()) {
            if (count-- <= 0) return;
            enemy->ApplyImmediateDamage(1e9f, false);
        }
    }

    // Registers count plain enemies outside every wave (uncounted), filling the registry.
    static void OccupyRegistry(int count) {
        for (int i = 0; i < count; ++i)
            SpawnTestEnemy({-30.0f, 0.0f, static_cast<float>(i) * 0.01f}, {.speed = 0.0f}, "occupant");
    }

    engine::GameObject* Template(const std::string& name) const { return templates->Find(name); }

    engine::TestHost host{{.frameSeconds = 0.25f}};
    TestHero hero;
    std::vector<std::string> modeLog;
    ConfigHolder* holder = nullptr;
    PoolManager* pool = nullptr;
    EnemiesController* registry = nullptr;
    EnvironmentControl* arena = nullptr;
    GameplayManager* gameplay = nullptr;
    RecordingRunMode* runMode = nullptr;
    std::shared_ptr<engine::TemplateLibrary> templates;
};

}  // namespace game::testing
