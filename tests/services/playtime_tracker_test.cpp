#include "services/playtime_tracker.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(PlaytimeTrackerTest, BracketsARunInRealSecondsAndIgnoresAnEndWithoutAStart) {
    engine::TestHost host{{.frameSeconds = 0.5f}};
    auto* tracker = engine::GameObject::Create("tracker")->AddComponent<PlaytimeTracker>();
    tracker->SetGameEnd();
    EXPECT_EQ(tracker->LastGameSeconds(), 0.0);
    host.host().SetTimeScale(0.0f);  // real seconds, whatever the engine's time scale
    tracker->SetGameStart();
    host.Step(3);
    tracker->SetGameEnd();
    EXPECT_FALSE(tracker->IsTrackingGame());
    EXPECT_DOUBLE_EQ(tracker->LastGameSeconds(), 1.5);
}

TEST(PlaytimeTrackerTest, EveryBootStartsWithNoAdvertShowing) {
    PlaytimeTracker::IsWatchingAds = true;
    engine::TestHost host;
    EXPECT_FALSE(PlaytimeTracker::IsWatchingAds);
}

}  // namespace
}  // namespace game
