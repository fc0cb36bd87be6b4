#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; every campaign stage ends well before.
constexpr int kFrameLimit = 60 * 60 * 15;

// The run's own lines (a line per wave started, then the outcome); empty when the game did not exit 0.
std::string RunLines(const std::filesystem::path& dataDir, int stage) {
    const JobRun job = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                                   "--seed 7 --stage " + std::to_string(stage), kFrameLimit);
    EXPECT_EQ(job.exitCode, 0) << job.output;
    std::string lines;
    std::istringstream output(job.output);
    for (std::string line; std::getline(output, line);)
        if (line.rfind("run: ", 0) == 0) lines += line + "\n";
    return lines;
}

// One stage per enemy family: exploders and splitters, mimics and rushers, summoners and healers.
class CampaignStageRunTest : public ::testing::TestWithParam<int> {};

TEST_P(CampaignStageRunTest, AStagePlaysItsWavesToAnOutcomeTheSameWayOnEveryFolder) {
    engine::TestHost test;  // only for its temporary folder
    const int stage = GetParam();
    const std::string lines = RunLines(test.dataFolder() / "first", stage);
    const std::string first = "run: stage " + std::to_string(stage) + " wave 1 started\n";
    EXPECT_EQ(lines.find(first), lines.find('\n') + 1) << lines;
    const bool won = lines.find("\nrun: won stage " + std::to_string(stage) + ", ") != std::string::npos;
    const bool lost = lines.find("\nrun: lost stage " + std::to_string(stage) + ", ") != std::string::npos;
    EXPECT_TRUE(won || lost) << lines;
    EXPECT_EQ(RunLines(test.dataFolder() / "second", stage), lines);
}

INSTANTIATE_TEST_SUITE_P(Families, CampaignStageRunTest, ::testing::Values(3, 5, 7));

}  // namespace
}  // namespace game::testing
