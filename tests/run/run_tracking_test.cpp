/*
 * Follows a run's analytics, bus announcements and player data from its start to a win or a quit.
 * Leaving Loop through EndGame finishes the run, while going straight to MainMenu abandons it, and
 * the tests compare what each path sends and changes. Durations are in milliseconds of stepped
 * frames, 250 for each. Several checks repeat a call to show that a run is tracked and finalised
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "offers/energy/heart_system.h"
#include "run_bus_recorder.h"
#include "run_end_fixture.h"
#include "support/analytics_ready.h"

namespace game::testing {
namespace {

// Adds to the run-end fixture what tracking reads and writes: analytics, a new player, an enemy
// registry for the kill total and a bus recorder. Player data is static, so the destructor clears
// it.
class RunTrackingTest : public RunEndTest {
protected:
    RunTrackingTest() {
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    }
    ~RunTrackingTest() override { DataManager::PlayerData.reset(); }

    // The run events sent, each with its result or its boss-battle parameters.
    std::vector<std::string> RunEvents() const {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events()) {
            if (event.name != "game_start" && event.name != "game_end" && event.name != "battle_start")
                continue;
            std::string line = event.name;
            // The fixed key order makes each line independent of how the event stores its
            // parameters. A missing key adds nothing, so comparing whole lines also proves that a
            // parameter was not sent.
            for (const char* key : {"game_result", "ingame_duration", "is_battle_boss", "battle_duration"}) {
                const auto found = event.parameters.find(key);
                if (found != event.parameters.end()) line += std::string(" ") + key + "=" + found->second;
            }
            sent.push_back(line);
        }
        return sent;
    }
    int Gold() const { return DataManager::GetResourceAmount(ResourceTypes::Gold); }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    EnemiesController* enemies = nullptr;
    RunBusRecorder bus;
};

TEST_F(RunTrackingTest, AFinishedRunIsTrackedOnceAndAnnouncesItsKillsThenItsCompletion) {
    StartRun();
    const std::string playId = gameplay->ActivePlayId();
    EXPECT_EQ(playId.size(), 36u);
    EXPECT_EQ(gameplay->ActiveStagePlayNumber(), 1);
    ASSERT_TRUE(gameplay->PauseGameplay());
    ASSERT_TRUE(gameplay->ResumeGameplay());
    EXPECT_EQ(gameplay->ActivePlayId(), playId) << "a return to Loop keeps the run's tracking";
    // Four quarter-second frames give the ingame_duration of 1000. The pause above had no frames
    // stepped in it and adds nothing.
    host.Step(4);
    enemies->TotalKill = 7;

    gameplay->ChangeState(GameplayState::EndGame);
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(RunEvents(), (std::vector<std::string>{
                               "game_start",
                               "game_end game_result=win ingame_duration=1000 is_battle_boss=no",
                           }));
    EXPECT_EQ(bus.events,
              (std::vector<std::string>{"RunEnemiesKilled 7", "RunEnemiesKilledMain 7", "RunCompleted"}));
    EXPECT_TRUE(gameplay->ActivePlayId().empty());
    // The menu was reached from EndGame here; the same change made from Loop would count as a quit
    // and raise the streak to 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey), 0) << "after EndGame, no quit";
}

TEST_F(RunTrackingTest, ABattleDurationIsSentOnlyForARunWhoseBossBattleStarted) {
    for (const bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss battle" : "no boss battle");
        // A new sandbox for each pass keeps the first run's events out of the second comparison.
        // It must be installed too, because the run sends to the installed service while RunEvents
        // reads this member.
        analytics = std::make_shared<engine::SandboxAnalytics>();
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host);
        StartRun();
        host.Step(2);
        // The battle starts after two frames, at 500 ms, and the run ends at 1000 ms, which leaves
        // a battle_duration of 500.
        if (boss) gameplay->TrackBossWaveStarted();
        host.Step(2);
        // Were this second call to count, there would be another battle_start, or a battle
        // restarted at 1000 ms with a duration of 0.
        if (boss) gameplay->TrackBossWaveStarted();  // once per run
        gameplay->ChangeState(GameplayState::EndGame);
        const std::vector<std::string> expected =
            boss ? std::vector<std::string>{"game_start", "battle_start ingame_duration=500",
                                            "game_end game_result=win ingame_duration=1000 "
                                            "is_battle_boss=yes battle_duration=500"}
                 : std::vector<std::string>{
                       "game_start", "game_end game_result=win ingame_duration=1000 is_battle_boss=no"};
        EXPECT_EQ(RunEvents(), expected);
        // StartRun creates a new manager and a new hero on each call, so the old pair must be gone
        // before the next pass.
        engine::DestroyImmediate(gameplay->gameObject());
        engine::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(RunTrackingTest, AQuitTracksQuitRevokesTheGoldCountsTheLossAndSavesButAnnouncesNothing) {
    DataManager::PlayerData->LevelProgress = 1;
    StartRun();
    const int goldBefore = Gold();
    // 12.4 collected gold raises the balance by the whole 12, and the quit must take exactly that
    // back.
    hero->GetCombatStats()->AddCollectedGold(12.4f, 0);
    EXPECT_EQ(Gold(), goldBefore + 12);
    // With kills on the counter, the empty bus below shows that the quit held the announcement
    // back, not that there was nothing to announce.
    enemies->TotalKill = 3;
    host.Step(2);
    // Both fields are zeroed just before the quit, so a changed time stamp and a count of 1 can
    // come only from what follows.
    DataManager::PlayerData->UpdatedAt = 0;
    DataManager::PlayerData->EnergyClaimedWinCount = 0;
    engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();

    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(RunEvents(), (std::vector<std::string>{
                               "game_start",
                               "game_end game_result=quit ingame_duration=500 is_battle_boss=no",
                           }));
    EXPECT_EQ(DataManager::PlayerData->EnergyClaimedWinCount, 1)
        << "the quit counts toward the energy unlock";
    EXPECT_TRUE(bus.events.empty());
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey), 1);
    EXPECT_TRUE(Logged("mode:OnRunFinished loss"));
    EXPECT_TRUE(DataManager::PlayerData->MainMenuUpgradeData->IsUnlocked) << "a run on stage 1 ended";
    EXPECT_NE(DataManager::PlayerData->UpdatedAt, 0) << "saved";

    // The run is already finalised, so neither another change to the menu nor a direct call may
    // raise the streak to 2 or send a third event.
    gameplay->ChangeState(GameplayState::MainMenu);
    gameplay->FinalizeAbandonedRun();  // nothing left to finalise
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey), 1);
    EXPECT_EQ(RunEvents().size(), 2u);
}

TEST_F(RunTrackingTest, APlayerWhoRemovedAdvertsKeepsNoLossStreak) {
    DataManager::PlayerData->RemoveImperativeAds = true;
    StartRun();
    // The same quit from Loop that gives other players a streak of 1.
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey), 0);
}

}  // namespace
}  // namespace game::testing
