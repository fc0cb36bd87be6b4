#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

class LuckySpinOptionTest : public ::testing::Test {
protected:
    JobRun Run(const std::string& data, const std::string& arguments) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            (folder_.Path() / data).string(), arguments, 300);
    }
    std::optional<PlayerData> SavedRecord(const std::string& data) const {
        return SavedPlayerData(folder_.Path() / data);
    }
    // The job's lines that begin with "lucky spin: ", in order.
    static std::vector<std::string> LuckyLines(const std::string& output) {
        std::vector<std::string> lines;
        size_t at = 0;
        while ((at = output.find("lucky spin: ", at)) != std::string::npos) {
            const size_t end = output.find('\n', at);
            lines.push_back(output.substr(at, end - at));
            at = end;
        }
        return lines;
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(LuckySpinOptionTest, TenSpinsOfTwentyTokensLeaveTenAndTheSameSlotsOnAFreshFolder) {
    const std::string arguments =
        "--seed 7 --clock 2027-01-05T08:00:00Z --give SpinToken:0:20 --spin lucky:10";
    const JobRun first = Run("d", arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> lines = LuckyLines(first.output);
    ASSERT_EQ(lines.size(), 2u) << first.output;
    // The session begins when the start has ended, within the job's first minute on its clock.
    EXPECT_EQ(lines[0].rfind("lucky spin: session 0:ember:17991360", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" ends 2027-01-08 08:00:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("lucky spin: 10 spins ember_", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(", tokens 10"), std::string::npos) << lines[1];

    const JobRun second = Run("d2", arguments);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<std::string> again = LuckyLines(second.output);
    ASSERT_EQ(again.size(), 2u) << second.output;
    EXPECT_EQ(again[1], lines[1]) << "one seed, one draw";

    const std::optional<PlayerData> saved = SavedRecord("d");
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_EQ(saved->LuckySpinData->TokenAmount, 10);
    EXPECT_EQ(saved->LuckySpinData->CurrentSessionData->TotalSuccessfulSpins, 10);
}

TEST_F(LuckySpinOptionTest, AMalformedSpinOptionExitsTwo) {
    for (const char* bad : {"lucky:0", "lucky:", "fortune:0", "wheel:3", "lucky:x"}) {
        const JobRun run = Run("bad", std::string("--spin ") + bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_TRUE(run.Told("--spin takes lucky:N")) << bad << run.output;
    }
}

}  // namespace
}  // namespace game::testing
