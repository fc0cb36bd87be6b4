/*
 * Drives a playtime tracker through frames of fixed length and compares the time spent in the game
 * with the time played. A run is started, stepped, disturbed by a pause, an ad or a loss of focus,
 * and ended before its totals are read. The host supplies the frames and the clock, the fixture
 * says whether the run is live. Longer frames then show when whole minutes reach the preferences
 * and the player record.
 */
#include "services/playtime_tracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "app/feature_links.h"
#include "data/data_manager.h"
#include "data/records/player_data.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class PlaytimeTrackerTest : public ::testing::Test {
public:
    // These members are public because the case lambdas reach them through a PlaytimeTrackerTest
    // reference, which C++ refuses for protected members inside a derived test class. Members are
    // built in order, so the host is up before the tracker's object is created.
    engine::TestHost host_{{.frameSeconds = 0.5f}};
    PlaytimeTracker* tracker_ = engine::GameObject::Create("tracker")->AddComponent<PlaytimeTracker>();
    bool runLive_ = true;

protected:
    void SetUp() override {
        // The source captures this, so TearDown has to replace it before the fixture is gone.
        PlaytimeTracker::SetRunLiveSource([this] { return runLive_; });
    }
    // The game's own link back for the tests after.
    void TearDown() override { LinkFeatures(); }
};

TEST_F(PlaytimeTrackerTest, TimeInGameGoesOnWhereThePlayedTimeStops) {
    const struct {
        const char* name;
        std::function<void(PlaytimeTrackerTest&)> during;
        std::function<void(PlaytimeTrackerTest&)> after;
        float inGame;
        float played;
    } cases[] = {
        {"a live run", nullptr, nullptr, 3, 3},
        {"the run in Pause", [](auto& t) { t.runLive_ = false; }, [](auto& t) { t.runLive_ = true; }, 3, 1},
        {"an ad", [](auto&) { PlaytimeTracker::StartWatchingAds(); },
         [](auto&) { PlaytimeTracker::FinishWatchingAds(); }, 3, 1},
        {"the app paused", [](auto& t) { t.host_.host().SetPaused(true); },
         [](auto& t) { t.host_.host().SetPaused(false); }, 3, 1},
        {"30 s without focus", [](auto& t) { t.host_.host().SetFocus(false); },
         [](auto& t) {
             t.host_.clock().Advance(30s);
             t.host_.host().SetFocus(true);
         },
         33, 1},  // the four frames without focus and 30 s more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tracker serves the whole table, so a start has to clear the totals of the case
        // before. With no time yet the percentage is 0, not the NaN of 0 / 0.
        tracker_->SetGameStart();
        EXPECT_EQ(tracker_->GetGamePlayPercentage(), 0.f);
        host_.Step(2);
        if (c.during) c.during(*this);
        // At 0.5 s a frame, the 2 frames before give 1 s and these 4 give 2 s: 3 s in the game,
        // but only 1 s played if the case interrupts.
        host_.Step(4);
        if (c.after) c.after(*this);
        tracker_->SetGameEnd();
        host_.Step(2);  // nothing counts between runs
        EXPECT_FLOAT_EQ(tracker_->GetTimeInGame(), c.inGame);
        EXPECT_FLOAT_EQ(tracker_->GetTimeGamePlay(), c.played);
        EXPECT_FLOAT_EQ(tracker_->GetAdsTimeApproximate(), c.inGame - c.played);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlaytimeTracker::LastTimeFocusKey));
    }
}

TEST_F(PlaytimeTrackerTest, AFocusLossBetweenRunsAddsAndStoresNothing) {
    std::vector<bool> states;
    tracker_->OnGameStateChanged +=
        engine::Delegate<bool>::Closure([&](bool playing) { states.push_back(playing); });
    tracker_->SetGameStart();
    host_.Step(2);
    tracker_->SetGameEnd();
    host_.host().SetFocus(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlaytimeTracker::LastTimeFocusKey));
    host_.clock().Advance(30s);
    host_.host().SetFocus(true);
    EXPECT_FLOAT_EQ(tracker_->GetTimeInGame(), 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(tracker_->GetGamePlayPercentage(), 100);
    // The fraction is cut, not rounded: 125.7 s is 2 minutes and 5.7 s.
    EXPECT_EQ(PlaytimeTracker::GetFormattedTime(125.7f), "02:05");
}

TEST(PlaytimeTrackerMarksTest, MinutesAreMarkedFromTheRecordAndStopAfterTheFifteenth) {
    engine::TestHost host{{.frameSeconds = 5.0f}};
    auto* tracker = engine::GameObject::Create("tracker")->AddComponent<PlaytimeTracker>();
    DataManager::PlayerData.emplace().TimePlayInGame = 14 * 60;  // 14 minutes count as marked
    tracker->SetGameStart();
    // Twelve frames of 5 s make a minute: 11 give 55 s and store nothing, the 12th completes
    // minute 15 and stores 900 s.
    host.Step(11);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlaytimeTracker::TimePlayInGameKey));
    host.Step(1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PlaytimeTracker::TimePlayInGameKey), 15 * 60);
    EXPECT_FLOAT_EQ(DataManager::PlayerData->TimePlayInGame, 15 * 60);
    host.Step(12);
    EXPECT_FALSE(tracker->IsMarkingMinutes()) << "minute 16 ends the marking";
    host.Step(24);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(PlaytimeTracker::TimePlayInGameKey), 15 * 60);
    EXPECT_FLOAT_EQ(DataManager::PlayerData->TimePlayInGame, 15 * 60);
    DataManager::PlayerData.reset();
}

TEST(PlaytimeTrackerBootTest, EveryBootStartsWithNoAdvertShowing) {
    // Set before the host exists, so its construction is what clears the static flag.
    PlaytimeTracker::IsWatchingAds = true;
    engine::TestHost host;
    EXPECT_FALSE(PlaytimeTracker::IsWatchingAds);
}

}  // namespace
}  // namespace game
