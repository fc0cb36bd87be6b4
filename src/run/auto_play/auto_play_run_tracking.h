#pragma once

#include <string>

namespace game {

// What the run statistics remember of the run in progress: whether its start, a death and a win were
// recorded, and the play id last seen. The auto-play runner owns one and hands it to
// AutoPlayService::TrackRunAndDeathLifecycle every frame; a run records each at most once.
struct AutoPlayRunTracking {
    bool runStartRecorded = false;
    bool deathRecorded = false;
    bool winRecorded = false;
    std::string lastPlayId;

    void ClearRunFlags() {
        runStartRecorded = false;
        deathRecorded = false;
        winRecorded = false;
    }
};

}  // namespace game
