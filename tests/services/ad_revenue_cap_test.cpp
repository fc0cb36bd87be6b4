/*
 * Checks how AdRevenueCap limits a reported ad revenue and keeps a daily count of high
 * impressions. Process caps and counts, Apply only cuts, and ProcessCore works on a day and count
 * passed in by the caller. The count is static state, so the tests that use it create an
 * engine::TestHost first and seed the stored or in-memory part afterwards. LoadDailyState joins
 * the two parts; until it has run, new counts stay in memory, and after it they reach PlayerPrefs
 * on a later main-thread step.
 */
#include "services/ad_revenue_cap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "core/time/game_time_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A day and count held in memory, a day and count in PlayerPrefs, and the merged result. Days are
// eight-digit year, month and day strings, so their text order is also their date order.
struct MergeCase {
    const char* memoryDay;
    int memoryCount;
    const char* storedDay;
    int storedCount;
    const char* day;
    int count;
};

// Counts made before the stored state was read are merged, never lost.
const MergeCase kMergeCases[] = {
    {"", 0, "20260101", 3, "20260101", 3},          // nothing counted yet
    {"20260101", 2, "20260101", 3, "20260101", 5},  // same day: added
    {"20260102", 2, "20260101", 3, "20260102", 2},  // later in-memory day wins
    {"20251231", 2, "20260101", 3, "20260101", 3},  // earlier in-memory day loses
    {"20260101", 2, "", 0, "20260101", 2},          // nothing stored
};

TEST(AdRevenueCapTest, LoadDailyStateMergesOnce) {
    for (const MergeCase& c : kMergeCases) {
        // Each row needs a fresh host, since the load takes effect once and would otherwise be
        // spent on the first row.
        engine::TestHost host;
        engine::PlayerPrefs::SetString(AdRevenueCap::kHighDayKey, c.storedDay);
        engine::PlayerPrefs::SetInt(AdRevenueCap::kHighCountKey, c.storedCount);
        AdRevenueCap::SetInMemoryState(c.memoryDay, c.memoryCount);
        AdRevenueCap::LoadDailyState();
        // In the same-day row a second merge would add the stored 3 again and give 8 instead of 5.
        AdRevenueCap::LoadDailyState();  // once only
        EXPECT_TRUE(AdRevenueCap::IsLoaded());
        EXPECT_EQ(AdRevenueCap::HighDay(), c.day) << c.memoryDay << " / " << c.storedDay;
        EXPECT_EQ(AdRevenueCap::HighCount(), c.count) << c.memoryDay << " / " << c.storedDay;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The test host's clock starts on 2026-01-01 UTC.
constexpr const char* kHostToday = "20260101";

// The entries of revenues and reported pair up by index, so both lists must have the same length.
struct CapCase {
    const char* label;
    double cap;
    std::vector<double> revenues;
    std::vector<double> reported;
    int highCount;
};

// In the first row 0.3 is not high, 3.0 and 2.5 are, which makes 2. In the second the sixth 1.2 is
// reported as 0.5, and with a cap of 0.4 that 0.5 is cut again. The same row counts 6, so an
// impression is judged by its revenue before the cut. With the cap off nothing is counted.
const CapCase kCapCases[] = {
    {"cut to the cap", 2.5, {0.3, 3.0, 2.5}, {0.3, 2.5, 2.5}, 2},
    {"from the sixth high impression",
     2.5,
     {1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2},
     {1.2, 1.2, 1.2, 1.2, 1.2, 0.5, 0.5},
     7},
    {"the over-limit revenue is capped too",
     0.4,
     {1.2, 1.2, 1.2, 1.2, 1.2, 1.2},
     {0.4, 0.4, 0.4, 0.4, 0.4, 0.4},
     6},
    {"cap off", 0, {3.0, 1.2}, {3.0, 1.2}, 0},
    {"negative cap off", -1, {3.0}, {3.0}, 0},
    {"not finite cap falls back to 2.5", kInfinity, {3.0}, {2.5}, 1},
    {"not a number passes uncounted", 2.5, {kNaN}, {kNaN}, 0},
};

TEST(AdRevenueCapTest, ProcessCapsAndCountsHighImpressions) {
    for (const CapCase& c : kCapCases) {
        engine::TestHost host;
        AdRevenueCap::SetCap(c.cap);
        for (size_t i = 0; i < c.revenues.size(); ++i) {
            const double reported = AdRevenueCap::Process(c.revenues[i]);
            // NaN is not equal to itself, so an equality check could never pass for that row.
            if (std::isnan(c.reported[i])) {
                EXPECT_TRUE(std::isnan(reported)) << c.label;
            } else {
                EXPECT_DOUBLE_EQ(reported, c.reported[i]) << c.label << ", impression " << i + 1;
            }
        }
        EXPECT_EQ(AdRevenueCap::HighCount(), c.highCount) << c.label;
    }
}

TEST(AdRevenueCapTest, ApplyCutsWithoutCounting) {
    engine::TestHost host;
    AdRevenueCap::SetCap(kNaN);
    EXPECT_DOUBLE_EQ(AdRevenueCap::Cap(), 2.5);
    EXPECT_DOUBLE_EQ(AdRevenueCap::Apply(3.0), 2.5);
    // A cap given as the second argument replaces the configured one, and 0 turns the cut off for
    // this call.
    EXPECT_DOUBLE_EQ(AdRevenueCap::Apply(3.0, 0), 3.0);
    EXPECT_TRUE(std::isnan(AdRevenueCap::Apply(kNaN, 1.0)));
    EXPECT_EQ(AdRevenueCap::HighCount(), 0);
}

TEST(AdRevenueCapTest, ProcessCoreRestartsOnALaterDayOnly) {
    std::string highDay = "20260101";
    int highCount = 6;
    bool changed = false;
    // The later day drops the old count of 6 and starts again at 1, so the full 1.2 is reported.
    EXPECT_DOUBLE_EQ(AdRevenueCap::ProcessCore(1.2, 2.5, "20260102", highDay, highCount, changed), 1.2);
    EXPECT_TRUE(changed);
    EXPECT_EQ(highDay, "20260102");
    EXPECT_EQ(highCount, 1);
    // A clock set back keeps counting on the later day.
    highCount = 5;
    // The count goes from 5 to 6 and the sixth is reported as 0.5; a restart on the earlier day
    // would have given 1.2 and a count of 1.
    EXPECT_DOUBLE_EQ(AdRevenueCap::ProcessCore(1.2, 2.5, "20251231", highDay, highCount, changed), 0.5);
    EXPECT_EQ(highDay, "20260102");
    EXPECT_EQ(highCount, 6);
}

TEST(AdRevenueCapTest, CountsBeforeLoadingMergeAndLaterCountsAreStoredOnMain) {
    engine::TestHost host;
    // The stored count is written through the main-thread queue, which this component runs when
    // the host steps.
    engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    engine::PlayerPrefs::SetString(AdRevenueCap::kHighDayKey, kHostToday);
    engine::PlayerPrefs::SetInt(AdRevenueCap::kHighCountKey, 4);
    AdRevenueCap::Process(1.2);
    AdRevenueCap::Process(1.2);
    host.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdRevenueCap::kHighCountKey, 0), 4);  // not loaded: memory only

    AdRevenueCap::LoadDailyState();
    // The 4 stored and the 2 in memory fall on the same day and add up to 6, so the next high
    // impression is the seventh and is reported as 0.5.
    EXPECT_EQ(AdRevenueCap::HighCount(), 6);
    EXPECT_DOUBLE_EQ(AdRevenueCap::Process(1.2), 0.5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdRevenueCap::kHighCountKey, 0), 4);  // written on main
    host.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdRevenueCap::kHighCountKey, 0), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetString(AdRevenueCap::kHighDayKey, ""), kHostToday);
}

// Impressions reported on two threads at once are each counted exactly once.
TEST(AdRevenueCapTest, ThreadsCountEveryImpression) {
    engine::TestHost host;
    constexpr int kPerThread = 500;
    const auto feed = [] {
        for (int i = 0; i < kPerThread; ++i) AdRevenueCap::Process(1.5);
    };
    std::thread first(feed);
    std::thread second(feed);
    // Both threads are joined before the count is read, so the total is final.
    first.join();
    second.join();
    EXPECT_EQ(AdRevenueCap::HighCount(), 2 * kPerThread);
    EXPECT_EQ(AdRevenueCap::HighDay(), kHostToday);
}

}  // namespace
}  // namespace game
