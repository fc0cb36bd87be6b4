/*
 * Checks the run, death and win counts that AutoPlayService, its per-stage statistics and
 * DataManager keep, plus the milestone unlock records and the choice of progression configuration.
 * The fixture drives a real run one frame at a time and hands the same tracking object to the
 * service after each frame and on each health change. That shared object is what keeps a run from
 * being counted twice. Most tests change the game state, let a tracked frame pass and then compare
 * the counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "run/auto_play/auto_play_service.h"
#include "run/auto_play/auto_play_stage_death_stats.h"
#include "run/run_end_fixture.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// A run of stage 1 in Loop, tracked each frame as the runner does (the health notices too).
class AutoPlayRunStatisticsTest : public RunEndTest {
protected:
    // The health notice reaches the service in the middle of a frame, before the regular tracking
    // call. Both paths use the same tracking object, so a death seen by both still counts once.
    AutoPlayRunStatisticsTest() {
        DataManager::PlayerData.emplace();
        GameEventBus::OnCombatStats_HealthChanged += GameEventBus::Event::Handler::Closure(
            [this] { AutoPlayService::CheckAndRecordPlayerDeathIfZeroHP(tracking); });
    }
    // The handler captures this fixture, so it has to leave the static event before the fixture is
    // gone. Clear removes every other listener as well.
    ~AutoPlayRunStatisticsTest() override {
        GameEventBus::OnCombatStats_HealthChanged.Clear();
        DataManager::PlayerData.reset();
    }

    // Steps first and tracks second, so the tracker sees the state that the frame has just
    // produced.
    void Frame(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            host.Step();
            AutoPlayService::TrackRunAndDeathLifecycle(tracking);
        }
    }
    // The start is counted by the tracked frame, not by StartRun itself.
    void Begin() {
        StartRun();
        Frame();
    }
    // A new run on a new scene's manager and hero.
    void NextRun() {
        // The null checks let a test call this without an earlier Begin, as the bot on and off
        // test does.
        if (gameplay != nullptr) engine::DestroyImmediate(gameplay->gameObject());
        if (hero != nullptr) engine::DestroyImmediate(hero->gameObject());
        Begin();
    }
    // Steps and tracks until the state is reached.
    void FrameUntil(GameplayState state) {
        // The limit of 200 frames turns a state that never comes into a failure instead of an
        // endless loop. A failed ASSERT leaves only this helper; the calling test goes on.
        for (int frame = 0; frame < 200 && gameplay->CurrentState() != state; ++frame) Frame();
        ASSERT_EQ(gameplay->CurrentState(), state);
    }
    void EndRun() {
        gameplay->ChangeState(GameplayState::EndGame);
        Frame();
    }
    // The first three numbers come from the statistics in memory and the last three from
    // DataManager, so the halves should agree. An attempt noted in only one place would show as
    // {1, 0, 0, 0, 0, 0}.
    static std::vector<int> Counts(int stageId) {
        const StageDeathStatsEntry& entry = AutoPlayStageDeathStats::GetOrCreate(stageId);
        return {entry.Attempts,
                entry.Deaths,
                entry.Wins,
                DataManager::GetStageStartCount(stageId),
                DataManager::GetStageLoseCount(stageId),
                DataManager::GetStageWinCount(stageId)};
    }

    // Kept for the whole test, across several runs, so that the tracker can tell a new play from
    // the one it has already counted.
    AutoPlayRunTracking tracking;
};

// Per stage: attempts, deaths, wins (in memory), then the stored starts, losses and wins.
TEST_F(AutoPlayRunStatisticsTest, ARunCountsOneStartAtMostOneDeathAndAWinOnlyWithoutADeath) {
    Begin();
    Frame(4);
    EXPECT_EQ(Counts(1), (std::vector<int>{1, 0, 0, 1, 0, 0})) << "one start however many frames";
    EndRun();
    Frame(3);
    EXPECT_EQ(Counts(1), (std::vector<int>{1, 0, 1, 1, 0, 1})) << "won";

    // A tracked frame in the menu shows the tracker that the won run has been left before the next
    // one begins.
    gameplay->ChangeState(GameplayState::MainMenu);
    Frame();
    NextRun();
    Kill();
    FrameUntil(GameplayState::EndGame);
    Frame(3);
    // The counts add up over both runs: two starts, the win of the first and the single death of
    // the second, despite the extra frames on the end screen.
    EXPECT_EQ(Counts(1), (std::vector<int>{2, 1, 1, 2, 1, 1})) << "lost";
    EXPECT_EQ(AutoPlayService::TotalDeathsCount(), 1);
    EXPECT_EQ(AutoPlayService::TotalRunsCount(), 2);
}

// The death is noted while the death sequence runs; health given back afterwards wins nothing.
TEST_F(AutoPlayRunStatisticsTest, ARunLostThenRevivedAndWonCountsADeathAndNoWin) {
    Begin();
    Kill();
    // Makes sure that the death comes from the running sequence, before the run has ended.
    ASSERT_TRUE(gameplay->IsPlayerDeathSequenceRunning());
    Frame();
    // Health is back above zero when the run ends, so only the death already noted can hold back
    // the win.
    hero->GetCombatStats()->SetHealth(40);
    EndRun();
    EXPECT_EQ(Counts(1), (std::vector<int>{1, 1, 0, 1, 1, 0}));
}

TEST_F(AutoPlayRunStatisticsTest, AReplayFromTheEndScreenCountsANewStart) {
    Begin();
    EndRun();
    // Copied, because the next tracked frame replaces the id in tracking.
    const std::string firstPlay = tracking.lastPlayId;
    // Ready passes straight on to Loop on the same manager, so neither a new scene nor a menu
    // visit marks the new play; the changed play id does.
    gameplay->ChangeState(GameplayState::Ready);
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    Frame();
    EXPECT_NE(tracking.lastPlayId, firstPlay);
    EXPECT_EQ(Counts(1), (std::vector<int>{2, 0, 1, 2, 0, 1}));
}

// The bot's own counts move only while it is on; the overall ones always.
TEST_F(AutoPlayRunStatisticsTest, RunsCountWithTheBotOffAndTheBotsOwnCountsOnlyWithItOn) {
    struct Row {
        bool botOn;
        std::vector<int> counts;  // runs, bot runs, deaths, bot deaths: this process's, then stored
    };
    // The second row builds on the first, so their order matters: runs go from 1 to 2 while the
    // bot's runs go from 0 to 1.
    const Row rows[] = {{false, {1, 0, 1, 0, 1, 0, 1, 0}}, {true, {2, 1, 2, 1, 2, 1, 2, 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.botOn);
        // Set before the run starts, since both the start and the death are credited according to
        // this switch.
        AutoPlayService::SetAutoPlayEnabled(row.botOn);
        NextRun();
        Kill();
        FrameUntil(GameplayState::EndGame);
        gameplay->ChangeState(GameplayState::MainMenu);
        Frame();
        EXPECT_EQ((std::vector<int>{
                      AutoPlayService::SessionRunsCount(), AutoPlayService::SessionAutoPlayRunsCount(),
                      AutoPlayService::SessionDeathsCount(), AutoPlayService::SessionAutoPlayDeathsCount(),
                      AutoPlayService::TotalRunsCount(), AutoPlayService::TotalAutoPlayRunsCount(),
                      AutoPlayService::TotalDeathsCount(), AutoPlayService::TotalAutoPlayDeathsCount()}),
                  row.counts);
    }

    // Gives the pick total a value other than zero, so that the reset below has something to
    // clear.
    AutoPlayService::SetTotalAutoPicksCount(4);
    AutoPlayService::ResetSessionCounters();
    EXPECT_EQ(AutoPlayService::TotalAutoPicksCount(), 0);
    EXPECT_EQ(AutoPlayService::LastPickSummary(), "Đã reset bộ đếm phiên.");
    EXPECT_EQ(AutoPlayService::LastMainMenuSummary(), "Đã reset bộ đếm nâng cấp.");
    EXPECT_EQ(AutoPlayService::SessionRunsCount(), 0);
    EXPECT_EQ(AutoPlayService::SessionAutoPlayRunsCount(), 1) << "the bot's own count since start stays";
    EXPECT_EQ(AutoPlayService::TotalRunsCount(), 2);
    // Unlike the session reset, this one also clears the stored totals.
    AutoPlayService::ResetAllCounters();
    EXPECT_EQ(AutoPlayService::LastPickSummary(), "Đã reset toàn bộ bộ đếm.");
    EXPECT_EQ(AutoPlayService::LastMainMenuSummary(), "Đã reset toàn bộ bộ đếm.");
    EXPECT_EQ(AutoPlayService::TotalRunsCount(), 0);
    EXPECT_EQ(AutoPlayService::TotalAutoPlayDeathsCount(), 0);
}

TEST_F(AutoPlayRunStatisticsTest, StagesAreListedByIdAndTheFirstWinNotesWhatItTook) {
    // Stage 2 comes up twice but gets one entry, and the list is sorted whatever the order of
    // recording.
    for (int stage : {5, 2, 9, 2}) AutoPlayStageDeathStats::RecordAttempt(stage);
    std::vector<int> ids;
    for (const StageDeathStatsEntry& entry : AutoPlayStageDeathStats::Entries()) ids.push_back(entry.StageID);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 9}));

    AutoPlayStageDeathStats::RecordAttempt(3);
    AutoPlayStageDeathStats::RecordDeath(3);
    AutoPlayStageDeathStats::RecordAttempt(3);
    AutoPlayStageDeathStats::RecordDeath(3);
    AutoPlayStageDeathStats::RecordAttempt(3);
    // Until the first win, the difficulty is simply the deaths so far.
    const StageDeathStatsEntry& before = AutoPlayStageDeathStats::GetOrCreate(3);
    EXPECT_FALSE(before.HasFirstWin());
    EXPECT_EQ(before.DifficultyDeaths(), 2);
    // The first win freezes 2 deaths and 3 attempts. The later death raises Deaths to 3 but leaves
    // the difficulty at 2, and the second win adds only to Wins.
    AutoPlayStageDeathStats::RecordWin(3);
    AutoPlayStageDeathStats::RecordDeath(3);
    AutoPlayStageDeathStats::RecordWin(3);
    const StageDeathStatsEntry& entry = AutoPlayStageDeathStats::GetOrCreate(3);
    EXPECT_EQ(entry.DeathsBeforeFirstWin, 2);
    EXPECT_EQ(entry.AttemptsToFirstWin, 3);
    EXPECT_EQ(entry.FirstWinAt, "00:00:00 01/01");
    EXPECT_EQ(entry.Deaths, 3);
    EXPECT_EQ(entry.DifficultyDeaths(), 2);
    EXPECT_EQ(entry.Wins, 2);
    // A win without attempts still took one.
    AutoPlayStageDeathStats::RecordWin(4);
    EXPECT_EQ(AutoPlayStageDeathStats::GetOrCreate(4).AttemptsToFirstWin, 1);

    AutoPlayStageDeathStats::ResetAll();
    EXPECT_TRUE(AutoPlayStageDeathStats::Entries().empty());
}

TEST_F(AutoPlayRunStatisticsTest, OnlyAMilestonesFirstUnlockIsRecorded) {
    auto config = std::make_shared<ProgressionBarConfigSO>();
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->MilestoneId = 4;
    config->Milestones = std::vector<std::shared_ptr<ProgressionMilestoneConfig>>{milestone};
    engine::GameObject::Create("config")->AddComponent<ConfigHolder>()->ProgressionBarConfigSO = config;
    DataManager::PlayerData->LevelProgress = 3;

    EXPECT_FALSE(AutoPlayService::HasRecordedDeathsToUnlock(4));
    // The -1 tells a milestone without a record from one unlocked with 0 deaths.
    EXPECT_EQ(AutoPlayService::GetTotalDeathsToUnlock(4), -1);
    EXPECT_EQ(AutoPlayService::GetActualTotalRunsToUnlock(4), 0);
    EXPECT_EQ(AutoPlayService::GetActualUnlockStage(4), "");
    // Before any run: one run each.
    AutoPlayService::RecordMilestoneActualUnlock(*milestone);
    struct Snapshot {
        bool recorded;
        int totalDeaths, sessionDeaths, totalRuns, sessionRuns;
        std::string stage;
        bool operator==(const Snapshot&) const = default;
    };
    const auto snapshot = [] {
        return Snapshot{
            AutoPlayService::HasRecordedDeathsToUnlock(4),    AutoPlayService::GetTotalDeathsToUnlock(4),
            AutoPlayService::GetSessionDeathsToUnlock(4),     AutoPlayService::GetActualTotalRunsToUnlock(4),
            AutoPlayService::GetActualSessionRunsToUnlock(4), AutoPlayService::GetActualUnlockStage(4)};
    };
    // No run has been recorded yet, but the run counts start at 1 while the deaths stay at 0. The
    // values follow the order of the struct's fields, total before session.
    const Snapshot first{true, 0, 0, 1, 1, "Stage 3"};
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(AutoPlayService::GetActualUnlockTime(4), "00:00:00 01/01");
    EXPECT_EQ(PlayerPrefs::GetInt("AutoPlay_ActualTotalRuns_4"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("AutoPlay_ActualStage_4"), "Stage 3");

    // Moves the totals on, so a record overwritten by the second unlock would read 3 instead of
    // the first values.
    for (int run = 0; run < 3; ++run) {
        DataManager::RecordRunStarted(3, false);
        DataManager::RecordPlayerDeath(3, false);
    }
    AutoPlayService::RecordMilestoneActualUnlock(*milestone);
    AutoPlayService::ResetOnPlay();  // read back from the preferences
    EXPECT_EQ(snapshot(), first) << "a second unlock changes nothing";

    // Removes only the milestone records. The run and death counts stay, which is why the next
    // unlock notes 3 for each of them.
    AutoPlayService::ResetMilestoneDeathsTracking();
    EXPECT_FALSE(PlayerPrefs::HasKey("AutoPlay_DeathsToUnlockTotal_4"));
    EXPECT_FALSE(AutoPlayService::HasRecordedDeathsToUnlock(4));
    AutoPlayService::RecordMilestoneActualUnlock(*milestone);
    EXPECT_EQ(snapshot(), (Snapshot{true, 3, 3, 3, 3, "Stage 3"}));
}

TEST_F(AutoPlayRunStatisticsTest, TheProgressionConfigurationFallsBackToTheLastSeenThenTheBuiltInOne) {
    auto builtIn = std::make_shared<ProgressionBarConfigSO>();
    int loads = 0;
    // The source captures locals of this test by reference, so it is taken away again at the end,
    // before they go out of scope.
    AutoPlayService::SetBuiltInProgressionConfigSource([&] {
        ++loads;
        return builtIn;
    });
    EXPECT_EQ(AutoPlayService::GetProgressionConfigSafe(), builtIn);
    EXPECT_EQ(AutoPlayService::GetProgressionConfigSafe(), builtIn);
    // Two requests cost one load: the built-in configuration is kept after the first.
    EXPECT_EQ(loads, 1);
    auto live = std::make_shared<ProgressionBarConfigSO>();
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->ProgressionBarConfigSO = live;
    EXPECT_EQ(AutoPlayService::GetProgressionConfigSafe(), live);
    // The holder still exists but has nothing to give. The last live configuration then wins over
    // the built-in one.
    holder->ProgressionBarConfigSO = nullptr;
    EXPECT_EQ(AutoPlayService::GetProgressionConfigSafe(), live) << "the last one seen";
    AutoPlayService::SetBuiltInProgressionConfigSource({});
}

}  // namespace
}  // namespace game::testing
