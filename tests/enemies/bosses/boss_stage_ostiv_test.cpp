#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/test_host.h"
#include "strong_hero_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; a boss stage ends well before.
constexpr int kBossStageFrameLimit = 60 * 60 * 10;
// The hero the strong player fights with.
constexpr const char* kStrongHero = "--hero 1";

struct BossStageCase {
    const char* kind;
    int stage;
};

struct StageRun {
    int exitCode = -1;
    std::string lines;  // the run's own: the hero's starting stats, one per wave started, then the outcome
    std::string output;

    bool Ended(const char* outcome, int stage) const {
        return lines.find(std::string("\nrun: ") + outcome + " stage " + std::to_string(stage) + ", ") !=
               std::string::npos;
    }
};

StageRun PlayStage(const std::filesystem::path& dataDir, int stage, const std::string& arguments = "") {
    const JobRun job =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(),
                    "--seed 7 --stage " + std::to_string(stage) + " " + arguments, kBossStageFrameLimit);
    StageRun run{job.exitCode, "", job.output};
    std::istringstream in(job.output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("run: ", 0) == 0) run.lines += line + "\n";
    return run;
}

class BossStageOstivTest : public ::testing::TestWithParam<BossStageCase> {};

// With a strong hero's upgrades, the boss stage of each skill kind, and of each boss that shoots from afar,
// plays its waves up to the boss and is won, the same way on a second folder.
TEST_P(BossStageOstivTest, AStrongHeroWinsTheSameWayOnEveryFolder) {
    const BossStageCase& c = GetParam();
    engine::TestHost test;  // only for its temporary folder
    const std::filesystem::path prepared = test.dataFolder() / "prepared";
    ASSERT_EQ(PrepareStrongHeroFolder(prepared), "");
    for (const char* folder : {"first", "second"})
        std::filesystem::copy(prepared, test.dataFolder() / folder, std::filesystem::copy_options::recursive);

    const std::string stage = std::to_string(c.stage);
    const StageRun first = PlayStage(test.dataFolder() / "first", c.stage, kStrongHero);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.lines.find("run: stage " + stage + " wave 1 started\n"), first.lines.find('\n') + 1)
        << first.output;
    EXPECT_NE(first.lines.find("run: stage " + stage + " wave 3 started\n"), std::string::npos)
        << "the boss wave";
    EXPECT_TRUE(first.Ended("won", c.stage)) << first.output;
    EXPECT_EQ(PlayStage(test.dataFolder() / "second", c.stage, kStrongHero).lines, first.lines);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossStageOstivTest,
                         ::testing::Values(BossStageCase{"MeleeAttack", 11},
                                           BossStageCase{"ForwardStrike", 12},
                                           BossStageCase{"RangedProjectile", 13},
                                           BossStageCase{"StateChain", 14},
                                           BossStageCase{"RangedProjectileFromTheMarsh", 17}),
                         [](const auto& param) { return std::string(param.param.kind); });

// The boss stages come after stage 10 and are harder still: a new player's hero loses each of a sample.
TEST(FreshHeroBossStageTest, AFreshHeroLosesTheBossStages) {
    engine::TestHost test;
    for (const int stage : {11, 15, 19}) {
        SCOPED_TRACE(stage);
        const StageRun run = PlayStage(test.dataFolder() / std::to_string(stage), stage);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.lines.find("run: stage " + std::to_string(stage) + " wave 1 started\n"),
                  run.lines.find('\n') + 1);
        EXPECT_TRUE(run.Ended("lost", stage)) << run.output;
    }
}

}  // namespace
}  // namespace game::testing
