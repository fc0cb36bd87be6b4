#pragma once

#include <string>

namespace game {

// Bounds the revenue reported for one ad impression: cut to a per-impression cap, and 0.5 for every high
// impression (1.0 or more) from the sixth of a UTC day on. The day's high count survives restarts.
// Thread-safe: impressions arrive on the ad service's thread; preferences are written on the main thread.
class AdRevenueCap {
public:
    static constexpr const char* kHighDayKey = "ad_rev_high_day";
    static constexpr const char* kHighCountKey = "ad_rev_high_count";
    static constexpr double kDefaultCap = 2.5;
    static constexpr double kHighRevenue = 1.0;
    static constexpr int kHighCountLimit = 5;
    static constexpr double kRevenueOverLimit = 0.5;

    static double Cap();
    // A cap that is not finite stores kDefaultCap; 0 or less switches the cap off.
    static void SetCap(double cap);
    // The revenue cut to the current cap, without counting.
    static double Apply(double revenue);
    // The revenue unchanged for a cap of 0 or less or a revenue that is not a number, else the smaller.
    static double Apply(double revenue, double cap);
    // The revenue to report for one new impression, counted on today's UTC day. Once the stored state is
    // loaded, a changed count is written from the main thread.
    static double Process(double revenue);
    // The counting step of Process on the given day ("yyyyMMdd"); `changed` tells whether it counted.
    static double ProcessCore(double revenue, double cap, const std::string& today, std::string& highDay,
                              int& highCount, bool& changed);

    // Once per process: merges the stored high day and count into memory. Counts made in memory before on
    // the same day are added; a later in-memory day wins over an earlier stored one.
    static void LoadDailyState();

    static bool IsLoaded();
    static std::string HighDay();
    static int HighCount();
    // Sets the in-memory state (what counting does before the stored state is loaded).
    static void SetInMemoryState(std::string highDay, int highCount);

    // Cap 2.5, no high day, count 0, not loaded.
    static void ResetStatics();
};

}  // namespace game
