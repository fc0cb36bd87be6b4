#include <gtest/gtest.h>

#include <functional>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/test_host.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

class ProgressionBarRunTest : public ::testing::Test {
protected:
    ProgressionBarRunTest() { DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc(); }
    ~ProgressionBarRunTest() override { DataManager::PlayerData.reset(); }

    // A save stamps the record's UpdatedAt before it writes.
    bool CommitSaves() {
        DataManager::PlayerData->UpdatedAt = 0;
        ProgressionBarService::CommitRun();
        return DataManager::PlayerData->UpdatedAt != 0;
    }

    engine::TestHost host;
};

TEST_F(ProgressionBarRunTest, CommitRunSavesOnlyWhatTheRunChanged) {
    struct Row {
        const char* change;
        std::function<void(PlayerData&)> apply;
        bool saves;
    };
    const Row rows[] = {
        {"nothing", [](PlayerData&) {}, false},
        {"kill high score", [](PlayerData& player) { player.EnemyKillHighScore += 5; }, true},
        {"milestone", [](PlayerData& player) { player.UnlockedProgressionMilestoneIds->push_back(3); }, true},
        {"screen",
         [](PlayerData& player) { player.UnlockedProgressionLayers->push_back(LayerType::ShopLayer); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        ProgressionBarService::BeginRun();
        row.apply(*DataManager::PlayerData);
        EXPECT_EQ(CommitSaves(), row.saves);
        EXPECT_FALSE(CommitSaves());  // a commit ends the run
    }
}

TEST_F(ProgressionBarRunTest, WithoutARunBegunOrASaveRecordNothingIsSaved) {
    DataManager::PlayerData->EnemyKillHighScore = 9;
    EXPECT_FALSE(CommitSaves());
    ProgressionBarService::BeginRun();
    DataManager::PlayerData.reset();
    ProgressionBarService::CommitRun();
    EXPECT_FALSE(DataManager::PlayerData.has_value());
}

TEST_F(ProgressionBarRunTest, RecordEnemyKillKeepsTheRunsBestAndRaisesTheHighScore) {
    DataManager::PlayerData->EnemyKillHighScore = 4;
    ProgressionBarService::BeginRun();
    struct Row {
        int count;
        int score;
        int highScore;
    };
    const Row rows[] = {{-3, 0, 4}, {3, 3, 4}, {6, 6, 6}, {5, 6, 6}, {6, 6, 6}, {7, 7, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        ProgressionBarService::RecordEnemyKill(row.count);
        EXPECT_EQ(ProgressionBarService::CurrentScore(), row.score);
        EXPECT_EQ(DataManager::PlayerData->EnemyKillHighScore, row.highScore);
    }
    EXPECT_TRUE(CommitSaves());

    ProgressionBarService::BeginRun();  // a new run counts from 0 and beats nothing below the record
    ProgressionBarService::RecordEnemyKill(2);
    EXPECT_EQ(ProgressionBarService::CurrentScore(), 2);
    EXPECT_FALSE(CommitSaves());
}

}  // namespace
}  // namespace game
