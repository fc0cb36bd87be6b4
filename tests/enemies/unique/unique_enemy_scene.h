#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

#include "config/builtin/config_json.h"
#include "enemies/enemy_templates.h"
#include "run/wave_test_scene.h"

namespace game::testing {

inline const std::filesystem::path kUniqueContent = OSTIV_CONTENT_DIR;

// The content's enemy database and templates, read once for all tests (never changed by them).
inline std::shared_ptr<EnemyDatabaseSO> ContentEnemyDatabase() {
    static const std::shared_ptr<EnemyDatabaseSO> database = [] {
        std::ifstream file(kUniqueContent / "EnemyDatabase.json");
        auto read = std::make_shared<EnemyDatabaseSO>(EnemyDatabaseFromJson(nlohmann::json::parse(file)));
        read->Initialize();
        return read;
    }();
    return database;
}

// A spawning scene (run manager in Loop after EnterRun, pool, registry, arena) whose enemy kinds are the
// content's.
class UniqueEnemyScene : public WaveScene {
public:
    UniqueEnemyScene() {
        holder->EnemyDatabase = ContentEnemyDatabase();
        templates = EnemyTemplates::LoadTemplates(kUniqueContent / "EnemyTemplates");
        gameplay->enemyTemplates = templates;
    }
    ~UniqueEnemyScene() { GameplayManager::CurrentStageConfig.reset(); }

    // As a run's start does: the stage is also the current one.
    void EnterRun(const StageConfigSO& stage) {
        GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>(stage);
        WaveScene::EnterRun(stage);
    }

    // An enemy of that id called in at the position, as a summoner does; nullptr when refused or not a T.
    template <class T>
    T* Summon(int enemyId, engine::Vector3 position) {
        BaseEnemyControl* spawned = nullptr;
        if (!gameplay->TrySpawnSummonedEnemy(enemyId, position, engine::IdentityRotation(), spawned))
            return nullptr;
        return dynamic_cast<T*>(spawned);
    }
};

}  // namespace game::testing
