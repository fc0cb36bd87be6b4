/*
 * Starts the game twice on one data folder and checks that the first start plans 13 notifications
 * in the sandbox file, while the second leaves that file byte for byte unchanged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Reads in binary so that two readings compare exactly. A file that cannot be opened gives an
// empty string, which the JSON check in the test then rejects.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NotificationsRunTest, TheFirstStartPlansTheWeekAndASecondWithinThreeHoursLeavesItAsItIs) {
    engine::testing::ScratchFolder data;
    const std::string dataDir = (data.Path() / "d").string();
    const std::filesystem::path sandbox = data.Path() / "d" / "notifications_sandbox.json";

    const JobRun first = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir, "--seed 7", 60);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("notifications: 13 scheduled\n")) << first.output;
    const std::string planned = ReadWhole(sandbox);
    // With exceptions turned off, unreadable text yields a discarded value, so the check below
    // fails and prints the text instead of the parse throwing.
    const nlohmann::json held = nlohmann::json::parse(planned, nullptr, false);
    ASSERT_TRUE(held.is_object()) << planned;
    EXPECT_EQ(held["notifications"].size(), 13u) << planned;

    const JobRun second = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir, "--seed 7", 60);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Told("notifications: 0 scheduled (launch within 3 h of the last counted one)\n"))
        << second.output;
    EXPECT_EQ(ReadWhole(sandbox), planned);
}

}  // namespace
}  // namespace game::testing
