#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; a boss stage ends well before.
constexpr int kFrameLimit = 60 * 60 * 10;

struct BossStageCase {
    const char* kind;
    int stage;
};

// The run's own lines: one per wave started, then the outcome.
std::string RunLines(const std::filesystem::path& dataDir, int stage, int& exitCode, std::string& output) {
    const JobRun job = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                                   "--seed 7 --stage " + std::to_string(stage), kFrameLimit);
    exitCode = job.exitCode;
    output = job.output;
    std::string lines;
    std::istringstream in(job.output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("run: ", 0) == 0) lines += line + "\n";
    return lines;
}

class BossStageOstivTest : public ::testing::TestWithParam<BossStageCase> {};

// The boss stage of each skill kind plays to a win or a loss, the same way on a second fresh folder.
TEST_P(BossStageOstivTest, PlaysToAnOutcomeTheSameWayOnEveryFolder) {
    const BossStageCase& c = GetParam();
    engine::TestHost test;  // only for its temporary folder
    const std::string stage = std::to_string(c.stage);
    int exitCode = -1;
    std::string output;
    const std::string lines = RunLines(test.dataFolder() / "first", c.stage, exitCode, output);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(lines.rfind("run: stage " + stage + " wave 1 started\n", 0), 0u) << output;
    EXPECT_NE(lines.find("run: stage " + stage + " wave 3 started\n"), std::string::npos) << "the boss wave";
    const bool won = lines.find("\nrun: won stage " + stage + ", ") != std::string::npos;
    const bool lost = lines.find("\nrun: lost stage " + stage + ", ") != std::string::npos;
    EXPECT_TRUE(won || lost) << output;
    std::string secondOutput;
    EXPECT_EQ(RunLines(test.dataFolder() / "second", c.stage, exitCode, secondOutput), lines);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossStageOstivTest,
                         ::testing::Values(BossStageCase{"MeleeAttack", 11},
                                           BossStageCase{"ForwardStrike", 12},
                                           BossStageCase{"RangedProjectile", 13},
                                           BossStageCase{"StateChain", 14}),
                         [](const auto& param) { return std::string(param.param.kind); });

}  // namespace
}  // namespace game::testing
