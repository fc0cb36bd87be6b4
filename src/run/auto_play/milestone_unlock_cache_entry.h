#pragma once

#include <string>

namespace game {

// What it took to unlock one progression milestone: deaths and runs overall and in the process, the stage
// and the local time of the unlock. Without a record the deaths are -1, the runs 0 and the texts empty.
struct MilestoneUnlockCacheEntry {
    bool HasRecord = false;
    int TotalDeaths = -1;
    int SessionDeaths = -1;
    int TotalRuns = 0;
    int SessionRuns = 0;
    std::string UnlockStage;
    std::string UnlockTime;
};

}  // namespace game
