#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_unlock_target_factory.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game::testing {

// A stage of waves with those enemy counts, named "W1", "W2", ...
inline std::shared_ptr<StageConfigSO> StageOfWaves(int stageId, const std::vector<int>& waves) {
    auto stage = std::make_shared<StageConfigSO>();
    stage->StageID = stageId;
    for (size_t i = 0; i < waves.size(); ++i) {
        StageEnemyConfig wave;
        wave.WaveID = "W";
        wave.WaveID += std::to_string(i + 1);
        WayEnemy enemies;
        enemies.EnemyCount = waves[i];
        wave.WayEnemies = {enemies};
        stage->StageEnemyConfigs.push_back(wave);
    }
    return stage;
}

inline std::shared_ptr<ProgressionMilestoneConfig> LayerMilestone(int id, int stage, int wave,
                                                                  LayerType layer) {
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->MilestoneId = id;
    milestone->TargetStageId = stage;
    milestone->TargetWaveNumber = wave;
    milestone->SetTargetLayerType(layer);
    return milestone;
}

// A milestone of a target kind other than a screen, with its target as made.
template <class Target>
std::shared_ptr<ProgressionMilestoneConfig> TargetMilestone(int id, int stage, int wave,
                                                            std::shared_ptr<Target> target) {
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->MilestoneId = id;
    milestone->TargetStageId = stage;
    milestone->TargetWaveNumber = wave;
    milestone->UnlockTargetType = target->TargetType();
    milestone->unlockTarget = std::move(target);
    return milestone;
}

// A configuration holder whose stages are 1 (waves of 4 and 6 enemies) and 2 (5, 5 and 10), listed out of
// order, an empty milestone list, and a new account.
class ProgressionBarFixture : public ::testing::Test {
protected:
    ProgressionBarFixture() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageDatabase = std::make_shared<StageDatabaseSO>();
        holder->StageDatabase->Stages = {StageOfWaves(2, {5, 5, 10}), StageOfWaves(1, {4, 6})};
        holder->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    }
    ~ProgressionBarFixture() override { DataManager::PlayerData.reset(); }

    std::vector<std::shared_ptr<ProgressionMilestoneConfig>>& Milestones() {
        return *holder->ProgressionBarConfigSO->Milestones;
    }
    PlayerData& Player() { return *DataManager::PlayerData; }
    // A save stamps the record's UpdatedAt before it writes: whether `action` saved.
    template <class Action>
    bool Saves(Action action) {
        Player().UpdatedAt = 0;
        action();
        return Player().UpdatedAt != 0;
    }

    engine::TestHost host;
    ConfigHolder* holder = nullptr;
};

}  // namespace game::testing
