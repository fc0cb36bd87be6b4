#include "services/playtime_tracker.h"

#include "engine/platform/static_resets.h"
#include "engine/time.h"

namespace game {

namespace {

const engine::StaticResetRegistration kPlaytimeTrackerReset{"PlaytimeTracker",
                                                            [] { PlaytimeTracker::IsWatchingAds = false; }};

}  // namespace

void PlaytimeTracker::SetGameStart() {
    tracking_ = true;
    startedAt_ = engine::Time::realtimeSinceStartup();
}

void PlaytimeTracker::SetGameEnd() {
    if (!tracking_) return;
    tracking_ = false;
    lastGameSeconds_ = engine::Time::realtimeSinceStartup() - startedAt_;
}

}  // namespace game
