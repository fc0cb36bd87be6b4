#pragma once

#include <string>

namespace game {

// The daily count of high-revenue ad impressions. Thread-safe.
class AdRevenueCap {
public:
    static constexpr const char* kHighDayKey = "ad_rev_high_day";
    static constexpr const char* kHighCountKey = "ad_rev_high_count";

    // Once per process: merges the stored high day and count into memory. Counts made in memory before on
    // the same day are added; a later in-memory day wins over an earlier stored one.
    static void LoadDailyState();

    static bool IsLoaded();
    static std::string HighDay();
    static int HighCount();
    // Sets the in-memory state (what counting does before the stored state is loaded).
    static void SetInMemoryState(std::string highDay, int highCount);

    static void ResetOnPlay();
};

}  // namespace game
