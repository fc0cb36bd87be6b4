#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/test_host.h"
#include "strong_hero_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; the stage ends well before.
constexpr int kBurrowingStageFrameLimit = 60 * 60 * 15;
constexpr int kBurrowingBossStage = 20;

// The run's own lines (a line per wave started, then the outcome).
std::string RunLines(const std::filesystem::path& dataDir) {
    const JobRun job = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                                   "--seed 7 --hero 1 --stage " + std::to_string(kBurrowingBossStage),
                                   kBurrowingStageFrameLimit);
    EXPECT_EQ(job.exitCode, 0) << job.output;
    std::string lines;
    std::istringstream output(job.output);
    for (std::string line; std::getline(output, line);)
        if (line.rfind("run: ", 0) == 0) lines += line + "\n";
    return lines;
}

// With a strong hero's upgrades, the burrowing boss's stage plays its waves, the boss wave included, to a win
// or a loss, the same way on a second folder.
TEST(BurrowingBossStageRunTest, PlaysToAnOutcomeTheSameWayOnEveryFolder) {
    engine::TestHost test;  // only for its temporary folder
    const std::filesystem::path prepared = test.dataFolder() / "prepared";
    ASSERT_EQ(PrepareStrongHeroFolder(prepared), "");
    for (const char* folder : {"first", "second"})
        std::filesystem::copy(prepared, test.dataFolder() / folder, std::filesystem::copy_options::recursive);
    const std::string lines = RunLines(test.dataFolder() / "first");
    const std::string stage = std::to_string(kBurrowingBossStage);
    EXPECT_EQ(lines.find("run: stage " + stage + " wave 1 started\n"), lines.find('\n') + 1) << lines;
    EXPECT_NE(lines.find("run: stage " + stage + " wave 2 started\n"), std::string::npos) << lines;
    const bool won = lines.find("\nrun: won stage " + stage + ", ") != std::string::npos;
    const bool lost = lines.find("\nrun: lost stage " + stage + ", ") != std::string::npos;
    EXPECT_TRUE(won || lost) << lines;
    EXPECT_EQ(RunLines(test.dataFolder() / "second"), lines);
}

}  // namespace
}  // namespace game::testing
