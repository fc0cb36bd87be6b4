/*
 * Exercises the stage, profile and run-statistics calls of DataManager. The tests write starting
 * values straight into PlayerData or PlayerPrefs-backed counters, make the call, then read back
 * the record, the preferences or the saved file. Stage wrapping runs from a table of cases; the
 * remaining tests share its fixture, whose handler counts StageCompleted events.
 */
#include <gtest/gtest.h>

#include "config/stage_config.h"
#include "config/stage_database.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Progress is 1-based like the stage ids, and a stageCount of 0 stands for an empty stage
// database.
struct WrapCase {
    int stageCount;
    int progress;
    int levelUp;
    int expectedProgress;
    bool completed;
};

// The TEST_F tests below use this fixture too, but GetParam has a value only inside TEST_P, so
// they must not call it.
class ChangeLevelTest : public testing::EconomyTest, public ::testing::WithParamInterface<WrapCase> {
protected:
    ChangeLevelTest() {
        EventManager::Register(EventName::StageCompleted, engine::Action::Closure([this] { ++completed_; }));
    }
    // The handler captures this, so it has to go before the object does.
    ~ChangeLevelTest() override { EventManager::Clear(EventName::StageCompleted); }
    int completed_ = 0;
};

TEST_P(ChangeLevelTest, TheStageIndexWrapsOverTheConfiguredStages) {
    const WrapCase& c = GetParam();
    ConfigHolder& holder = HolderWithEquipment({});
    holder.StageDatabase = std::make_shared<StageDatabaseSO>();
    for (int id = 1; id <= c.stageCount; ++id) {
        auto stage = std::make_shared<StageConfigSO>();
        stage->StageID = id;
        holder.StageDatabase->Stages.push_back(stage);
    }
    DataManager::PlayerData->LevelProgress = c.progress;
    // The displayed level starts apart from the progress to show that it never wraps: a step of 25
    // takes it from 20 to 45 while the progress goes from 3 to 8.
    DataManager::PlayerData->LevelDisplay = 20;
    DataManager::ChangeLevel(c.levelUp, IsSave::No, false);
    EXPECT_EQ(DataManager::PlayerData->LevelProgress, c.expectedProgress);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 20 + c.levelUp);
    // Only an upward step raises the event, and just once even when it spans 25 stages.
    EXPECT_EQ(completed_, c.completed ? 1 : 0);
}

// With ten stages, 3 + 25 = 28 drops two rounds to 8, and 2 - 13 = -11 gains two to reach 9. A
// progress of 0 is taken as 1, so one step gives 2. Without stages nothing wraps: 4 + 1 is 5, and
// 2 - 5 stops at 1.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeLevelTest,
                         ::testing::Values(WrapCase{10, 10, 1, 1, true}, WrapCase{10, 1, -1, 10, false},
                                           WrapCase{10, 3, 25, 8, true}, WrapCase{10, 2, -13, 9, false},
                                           WrapCase{10, 0, 1, 2, true}, WrapCase{0, 4, 1, 5, true},
                                           WrapCase{0, 2, -5, 1, false}));

TEST_F(ChangeLevelTest, HighestStageUnlockOnlyRisesAndTheStageGoldIsTaken) {
    DataManager::PlayerData->LevelDisplay = 5;
    DataManager::ChangeGold(70, ActiveEvent::No, IsSave::No);
    // The last argument makes the level change empty the gold.
    DataManager::ChangeLevel(1, IsSave::No, true);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::HighestStageUnlockKey), 6);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
    DataManager::ChangeLevel(-3, IsSave::No, false);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::HighestStageUnlockKey), 6);
    EXPECT_EQ(LastUserProperty(DataManager::HighestStageUnlockKey), std::optional<std::string>("6"));
}

TEST_F(ChangeLevelTest, StageAttemptsCountPerStage) {
    DataManager::PlayerData->LevelDisplay = 4;
    DataManager::PlayerData->StageAttemptStageNumber = 3;
    DataManager::PlayerData->StageAttempt = 7;
    // The stored count of 7 belongs to stage 3, so the first attempt on stage 4 starts again at 1.
    EXPECT_EQ(DataManager::IncrementStageAttempt(), 1);
    EXPECT_EQ(DataManager::IncrementStageAttempt(), 2);
    DataManager::PlayerData->LevelDisplay = 2;
    // Going back to a lower stage neither restarts the count nor raises it to 3.
    EXPECT_EQ(DataManager::IncrementStageAttempt(), 2);
    // Index 0 is counted as 1, so both plays land under the key "Pet:1".
    EXPECT_EQ(DataManager::IncrementChallengeStagePlay(ChallengeType::Pet, 0), 1);
    EXPECT_EQ(DataManager::IncrementChallengeStagePlay(ChallengeType::Pet, 1), 2);
    EXPECT_EQ(*DataManager::PlayerData->ChallengeStagePlayCounts->Find("Pet:1"), 2);
}

TEST_F(ChangeLevelTest, ProfileChangesSaveAndOwnedItemsMayRepeat) {
    DataManager::PlayerData->AvatarOwnedList = std::vector<int32_t>{2};
    DataManager::PurchaseAvatar(2);
    EXPECT_EQ(*DataManager::PlayerData->AvatarOwnedList, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(DataManager::PlayerData->AvatarId, 2);
    DataManager::ChangeName("Hana");
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NickName, "Hana");
}

TEST_F(ChangeLevelTest, RunStatisticsKeepTheirPreferenceKeys) {
    std::vector<std::vector<int>> started;
    auto onStarted = DataManager::RunCountCallback::Closure([&](int total, int session, int stage) {
        started.push_back({total, session, stage});
    });
    DataManager::AddOnRunStartedEvent(onStarted);
    DataManager::ResetSessionRunsCounter();

    DataManager::RecordRunStarted(7, true);
    DataManager::RecordStageWin(7);
    DataManager::RecordRunStarted(7, false);
    DataManager::RecordPlayerDeath(7, false);

    EXPECT_EQ(PlayerPrefs::GetInt("Total_Runs_Started_Count"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("AutoPlay_Runs_Started_Count"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Total_Player_Deaths_Count"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AutoPlay_Player_Deaths_Count"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Stage_Start_Count_7"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Stage_Win_Count_7"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Stage_Lose_Count_7"), 1);
    EXPECT_EQ(started, (std::vector<std::vector<int>>{{1, 1, 7}, {2, 2, 7}}));

    DataManager::RemoveOnRunStartedEvent(onStarted);
    // A negative total is stored as 0.
    DataManager::SetTotalRunsStarted(-5);
    EXPECT_EQ(DataManager::TotalRunsStarted(), 0);
    DataManager::RecordRunStarted(8, false);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(ChangeLevelTest, TheCurrentStageCountsItsEarlierAttemptsAsStarts) {
    DataManager::PlayerData->LevelProgress = 3;
    DataManager::PlayerData->StageAttempt = 0;
    // The current stage reports one start although none was recorded; stage 4 has no such minimum.
    EXPECT_EQ(DataManager::GetStageStartCount(3), 1);
    EXPECT_EQ(DataManager::GetStageStartCount(4), 0);
}

}  // namespace
}  // namespace game
