#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/stage_database.h"
#include "data/data_manager.h"
#include "run/modes/campaign_run_mode.h"
#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

StageEnemyConfig TypedWave(WaveType type) {
    StageEnemyConfig wave = Wave({Entry(1)});
    wave.WaveType = type;
    return wave;
}

// A campaign enemy grows with its wave; a boss or mini-boss wave takes the first wave's scaling with the
// bosses' base health instead, wherever it stands in the stage.
TEST(WaveScaling, CampaignBossWavesTakeTheFirstWaveScalingWithTheBossBase) {
    WaveScene scene;
    auto database = std::make_shared<StageDatabaseSO>();
    database->EnemyHealthWaveMultiplier = 2.0f;
    database->BossBaseHealth = 500.0f;
    scene.holder->StageDatabase = database;
    scene.gameplay->SetRunMode(std::make_unique<CampaignRunMode>());
    scene.gameplay->BuildWaveList(Stage({TypedWave(WaveType::Enemy), TypedWave(WaveType::Elite),
                                         TypedWave(WaveType::MiniBoss), TypedWave(WaveType::Boss)}));
    BaseEnemyControl* enemy = testing::SpawnTestEnemy({5.0f, 0.0f, 5.0f}, {});
    std::vector<float> health;
    for (int waveIndex = 0; waveIndex < 4; ++waveIndex) {
        enemy->ResetToBase();
        scene.gameplay->ApplyRunScaling(enemy, waveIndex);
        health.push_back(enemy->Stats().Health);
    }
    EXPECT_FLOAT_EQ(health[1], 2.0f * health[0]);
    EXPECT_FLOAT_EQ(health[2], 500.0f * health[0] / 100.0f);
    EXPECT_FLOAT_EQ(health[3], health[2]);
    scene.gameplay->ApplyRunScaling(nullptr, 0);
}

// Each completed wave raises the stage's saved wave progress; a new stage starts it again.
TEST(WaveScaling, CompletedCampaignWavesRecordTheStageProgress) {
    WaveScene scene;
    DataManager::PlayerData.emplace();
    DataManager::PlayerData->LevelDisplay = 3;
    DataManager::PlayerData->CampaignWaveProgressStage = 2;
    DataManager::PlayerData->CampaignWaveProgressCount = 5;
    scene.EnterRun(Stage({Wave({Entry(1)}), Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    WaveScene::Kill(1);
    scene.host.Step(1);
    EXPECT_EQ(DataManager::PlayerData->CampaignWaveProgressStage, 3);
    EXPECT_EQ(DataManager::PlayerData->CampaignWaveProgressCount, 1);
    scene.gameplay->RecordCampaignWaveCompleted(0);
    EXPECT_EQ(DataManager::PlayerData->CampaignWaveProgressCount, 1) << "progress went back";
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
