/*
 * Follows a run through the progression service: BeginRun sets up the score, RecordEnemyKill
 * raises it and unlocks what it reaches, and CommitRun saves the best. Handlers on the global
 * event bus record unlocks, access changes and bar snapshots, which the tests compare with the
 * account. Reaching a milestone writes the save at once, while a better high score stays in memory
 * until the commit. Opening the shop by completed runs and completing a stage by hand are covered
 * as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "core/game_event_bus.h"
#include "progression/progression_bar_fixture.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

class ProgressionBarRunTest : public testing::ProgressionBarFixture {
protected:
    ProgressionBarRunTest() {
        // Stage 1 kills: 4 after W1, 10 after W2; stage 2 counts from 10: 15, 20, 30.
        Milestones() = {testing::LayerMilestone(2, 1, 1, LayerType::HeroLayer),
                        testing::LayerMilestone(1, 1, 2, LayerType::ShopLayer),
                        testing::LayerMilestone(5, 2, 2, LayerType::HeroEquipmentLayer)};
        // Records each unlock as "id@kills", so one string shows both which milestone opened and
        // the campaign total it was reported with.
        GameEventManager::OnProgressionMilestoneUnlocked +=
            MulticastDelegate<const ProgressionMilestoneConfig&, int>::Handler::Closure(
                [this](const ProgressionMilestoneConfig& milestone, int kills) {
                    unlocks.push_back(fmt::format("{}@{}", milestone.StableId(), kills));
                });
        GameEventManager::OnProgressionFeatureAccessChanged +=
            MulticastDelegate<>::Handler::Closure([this] { ++accessChanges; });
        GameEventManager::OnProgressionBarChanged +=
            MulticastDelegate<ProgressionBarSnapshot>::Handler::Closure(
                [this](ProgressionBarSnapshot snapshot) { bars.push_back(snapshot); });
    }
    // The handlers capture this and the bus outlives the test, so they must go before the fixture
    // does; a later event would otherwise call into a destroyed object.
    ~ProgressionBarRunTest() override {
        GameEventManager::OnProgressionMilestoneUnlocked.Clear();
        GameEventManager::OnProgressionFeatureAccessChanged.Clear();
        GameEventManager::OnProgressionBarChanged.Clear();
    }

    std::vector<std::string> unlocks;
    int accessChanges = 0;
    std::vector<ProgressionBarSnapshot> bars;
};

TEST_F(ProgressionBarRunTest, KillsKeepTheRunsBestAndTheHighScoreWaitsForTheCommit) {
    Player().EnemyKillHighScore = 2;
    ProgressionBarService::BeginRun();
    struct Row {
        int count;
        int score;
        int highScore;
    };
    // RecordEnemyKill takes the run's count so far, not an increment: -3 counts as 0, and 2 after
    // 3 leaves the score at 3. The stored high score starts at 2 and moves only when the run
    // passes it. No row reaches the first milestone at 4 kills, which would save by itself.
    const Row rows[] = {{-3, 0, 2}, {1, 1, 2}, {3, 3, 3}, {2, 3, 3}, {3, 3, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_FALSE(Saves([&] { ProgressionBarService::RecordEnemyKill(row.count); }));
        EXPECT_EQ(ProgressionBarService::CurrentScore(), row.score);
        EXPECT_EQ(Player().EnemyKillHighScore, row.highScore);
    }
    // The second value is still 2 although the account's high score is already 3.
    EXPECT_EQ(bars.back(), (ProgressionBarSnapshot{3, 2, true, true}));
    // The first commit writes the new record of 3; the second has nothing new to write.
    EXPECT_TRUE(Saves([] { ProgressionBarService::CommitRun(); }));
    EXPECT_FALSE(Saves([] { ProgressionBarService::CommitRun(); }));

    ProgressionBarService::BeginRun();  // a new run counts from 0 and beats nothing below the record
    ProgressionBarService::RecordEnemyKill(2);
    EXPECT_FALSE(Saves([] { ProgressionBarService::CommitRun(); }));
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(ProgressionBarRunTest, AReachedMilestoneUnlocksWithItsEventsAndSavesAtOnce) {
    ProgressionBarService::BeginRun();
    EXPECT_TRUE(Saves([] { ProgressionBarService::RecordEnemyKill(4); }));
    // Handlers run inside RecordEnemyKill, so the results can be checked straight after the call.
    EXPECT_EQ(unlocks, std::vector<std::string>{"2@4"});
    EXPECT_EQ(accessChanges, 1);
    EXPECT_TRUE(ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer));
    EXPECT_FALSE(ProgressionBarService::IsShopUnlocked());

    EXPECT_TRUE(Saves([] { ProgressionBarService::RecordEnemyKill(10); }));
    EXPECT_EQ(unlocks, (std::vector<std::string>{"2@4", "1@10"}));
    EXPECT_TRUE(ProgressionBarService::IsShopUnlocked());
    // The reroll action has no milestone of its own here and opens together with the shop.
    EXPECT_TRUE(ProgressionBarService::IsRogueLikeActionUnlocked(RogueLikeRewardedAction::Reroll));
    EXPECT_FALSE(ProgressionBarService::IsRogueLikeActionUnlocked(RogueLikeRewardedAction::None));
    // Ids are kept in the order they were unlocked, not sorted: the hero screen at 4 kills came
    // before the shop at 10.
    EXPECT_EQ(*Player().UnlockedProgressionMilestoneIds, (std::vector<int32_t>{2, 1}));
}

TEST_F(ProgressionBarRunTest, TheNextStageCountsTheEarlierStagesWholeAndTheSavedBestKeepsMilestonesReached) {
    Player().LevelProgress = 2;
    ProgressionBarService::BeginRun();
    EXPECT_EQ(ProgressionBarService::CampaignKillBase(), 10);
    // BeginRun unlocks these without a kill and reports each with its own target, not with the
    // base of 10.
    EXPECT_EQ(unlocks, (std::vector<std::string>{"2@4", "1@10"})) << "everything of stage 1 is reached";
    // 10 + 9 = 19 kills falls one short of milestone 5 at 10 + 5 + 5 = 20; the tenth kill reaches
    // it.
    ProgressionBarService::RecordEnemyKill(9);
    EXPECT_EQ(unlocks.size(), 2u);
    ProgressionBarService::RecordEnemyKill(10);
    EXPECT_EQ(unlocks.back(), "5@20");

    // The stage's best reaches a milestone that a later milestone list adds.
    Milestones().push_back(testing::LayerMilestone(6, 2, 2, LayerType::ChallengeLayer));
    // No kill follows the new milestone: the saved best of 10 on top of the base of 10 is enough
    // to reach 20.
    ProgressionBarService::CommitRun();
    ProgressionBarService::BeginRun();
    EXPECT_EQ(unlocks.back(), "6@20");
    EXPECT_EQ(ProgressionBarService::RuntimeHighScore(), 10);
}

TEST_F(ProgressionBarRunTest, TheShopOpensByCompletedRunsAndFillsTheHeartsOnce) {
    struct Row {
        int configuredRuns;
        int completedRuns;
        bool opens;
    };
    // Four of five runs are too few and the fifth opens the shop. A configured count of 0 or below
    // asks for no runs at all.
    const Row rows[] = {{5, 4, false}, {5, 5, true}, {0, 0, true}, {-2, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.configuredRuns << " configured, " << row.completedRuns);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        holder->ProgressionBarConfigSO->ShopUnlockCompletedRuns = row.configuredRuns;
        Player().CompletedRunCount = row.completedRuns;
        // The hearts start empty, so a fill to the maximum shows as 0 becoming 7.
        Player().MaxHeart = 7;
        Player().CurrentHeart = 0;
        EXPECT_EQ(ProgressionBarService::TryUnlockShopByCompletedRuns(), row.opens);
        EXPECT_EQ(ProgressionBarService::IsShopUnlocked(), row.opens);
        // The heart screen opens along with the shop, though no milestone here targets it.
        EXPECT_EQ(ProgressionBarService::IsLayerUnlocked(LayerType::HeartLayer), row.opens);
        EXPECT_EQ(Player().CurrentHeart, row.opens ? 7 : 0);
        // The repeated call returns false in every row: the shop is either open already or still
        // short of runs.
        EXPECT_FALSE(ProgressionBarService::TryUnlockShopByCompletedRuns()) << "once";
    }
    // Hearts spent after the first fill must not be given back, so the repeated initialization
    // leaves 2 of 7.
    Player().CurrentHeart = 2;
    EXPECT_FALSE(ProgressionBarService::InitializeHeartEnergyFromProgression()) << "filled once per save";
    EXPECT_EQ(Player().CurrentHeart, 2);
}

TEST_F(ProgressionBarRunTest, ANewStageForgetsItsBestAndTheDevelopmentToolCompletesAStage) {
    ProgressionBarService::BeginRun();
    ProgressionBarService::RecordEnemyKill(3);
    // The reset also drops the score of 3 from the current run, so the commit below has no record
    // to write.
    ProgressionBarService::ResetHighScoreForNewStage();
    EXPECT_EQ(Player().EnemyKillHighScore, 0);
    EXPECT_EQ(bars.back(), ProgressionBarSnapshot{});
    EXPECT_FALSE(Saves([] { ProgressionBarService::CommitRun(); }));

    EXPECT_EQ(ProgressionBarService::CompleteStageMilestones(0), 0);
    // Only stage 2's own milestone opens. Those of stage 1 stay locked although their targets are
    // lower, and a repeat finds nothing left to unlock.
    EXPECT_EQ(ProgressionBarService::CompleteStageMilestones(2), 1);
    EXPECT_EQ(unlocks, std::vector<std::string>{"5@20"});
    EXPECT_EQ(ProgressionBarService::CompleteStageMilestones(2), 0);
}

}  // namespace
}  // namespace game
