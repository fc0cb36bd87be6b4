// The job's deluxe starter pack lines: a purchase and a later start on a clock days ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

class DeluxeOptionsBinaryTest : public ::testing::Test {
protected:
    // The sandbox store connects only with a network; nothing else here leaves the machine.
    JobRun Run(const std::string& arguments, int frames) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            (folder_.Path() / "data").string(), arguments, frames);
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(DeluxeOptionsBinaryTest, ThePurchaseUnlocksDayOneAndAClockTwoDaysAheadUnlocksDaysTwoAndThree) {
    const JobRun bought = Run("--buy com.brackwell.ostiv.deluxe.1", 600);
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(bought.Told("purchase: com.brackwell.ostiv.deluxe.1 granted")) << bought.output;
    EXPECT_TRUE(bought.Told("deluxe: day 1 claimable\n")) << bought.output;
    EXPECT_FALSE(bought.Told("deluxe: day 2")) << bought.output;

    const JobRun later = Run("--clock-days 2", 300);
    ASSERT_EQ(later.exitCode, 0) << later.output;
    for (const char* line :
         {"deluxe: day 1 claimable\n", "deluxe: day 2 claimable\n", "deluxe: day 3 claimable\n"})
        EXPECT_TRUE(later.Told(line)) << line << later.output;
    EXPECT_FALSE(later.Told("deluxe: day 4")) << later.output;
}

}  // namespace
}  // namespace game::testing
