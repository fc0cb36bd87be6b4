/*
 * Checks that starting a second TestHost clears what RunStatistics gathered under the first, since
 * its counters and listeners are reached statically and not through a host object.
 */
#include "data/run_statistics.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/test_host.h"

namespace game {
namespace {

// A boot is a new session: the last one's listeners and session counters are gone.
TEST(RunStatisticsTest, ANewBootForgetsTheListenersAndSessionCountsOfTheLast) {
    int heard = 0;
    const auto onRun = RunStatistics::RunCountCallback::Closure([&heard](int, int, int) { ++heard; });
    {
        std::optional<engine::TestHost> first;
        first.emplace();
        RunStatistics::AddOnRunStartedEvent(onRun);
        RunStatistics::AddOnPlayerDeathRecordedEvent(onRun);
        RunStatistics::RecordRunStarted(1, false);
        RunStatistics::RecordPlayerDeath(1, false);
        // One call from each of the two events.
        EXPECT_EQ(heard, 2);
        EXPECT_EQ(RunStatistics::SessionRunsStarted, 1);
    }
    engine::TestHost second;
    EXPECT_EQ(RunStatistics::SessionRunsStarted, 0);
    EXPECT_EQ(RunStatistics::SessionPlayerDeaths, 0);
    RunStatistics::RecordRunStarted(1, false);
    RunStatistics::RecordPlayerDeath(1, false);
    // The callback is still alive here, so an unchanged count means that neither event holds it
    // any more.
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace game
