#include "services/ad_revenue_cap.h"

#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"

namespace game {
namespace {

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
        engine::TestHost host;
        engine::PlayerPrefs::SetString(AdRevenueCap::kHighDayKey, c.storedDay);
        engine::PlayerPrefs::SetInt(AdRevenueCap::kHighCountKey, c.storedCount);
        AdRevenueCap::SetInMemoryState(c.memoryDay, c.memoryCount);
        AdRevenueCap::LoadDailyState();
        AdRevenueCap::LoadDailyState();  // once only
        EXPECT_TRUE(AdRevenueCap::IsLoaded());
        EXPECT_EQ(AdRevenueCap::HighDay(), c.day) << c.memoryDay << " / " << c.storedDay;
        EXPECT_EQ(AdRevenueCap::HighCount(), c.count) << c.memoryDay << " / " << c.storedDay;
    }
}

}  // namespace
}  // namespace game
