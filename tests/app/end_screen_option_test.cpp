// The development option that ends every run on a stand-alone end screen, run as the game's main job.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Bounds a run that never ends; a run ends well before.
constexpr int kEndScreenRunFrameLimit = 60 * 60 * 15;

// The first line of the output that starts with `start`; empty when none does.
std::string FirstLineStartingWith(const std::string& output, const std::string& start) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

struct EndScreenRunCase {
    const char* name;
    const char* runArguments;
    const char* screenName;
    const char* shownLine;
    const char* menuLine;
};

class EndScreenOptionTest : public ::testing::TestWithParam<EndScreenRunCase> {};

// The same run on two fresh folders, once ended on the HUD's panel and once on the screen.
TEST_P(EndScreenOptionTest, TheScreenClaimsWhatThePanelClaimsForTheSameRun) {
    const EndScreenRunCase& row = GetParam();
    engine::TestHost test;  // only for its temporary folder
    const JobRun panel = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / "panel").string(),
                                     row.runArguments, kEndScreenRunFrameLimit);
    const JobRun screen = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / "screen").string(),
                                      std::string(row.runArguments) + " --end-screen " + row.screenName,
                                      kEndScreenRunFrameLimit);
    ASSERT_EQ(panel.exitCode, 0) << panel.output;
    ASSERT_EQ(screen.exitCode, 0) << screen.output;
    const std::string claim = FirstLineStartingWith(panel.output, "claim: ");
    ASSERT_FALSE(claim.empty()) << panel.output;
    EXPECT_EQ(FirstLineStartingWith(screen.output, "claim: "), claim) << screen.output;
    EXPECT_TRUE(screen.Told(row.shownLine)) << screen.output;
    EXPECT_EQ(FirstLineStartingWith(screen.output, "menu: ").rfind(row.menuLine, 0), 0u) << screen.output;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EndScreenOptionTest,
    ::testing::Values(EndScreenRunCase{"Win", "--seed 7", "win", "end screen: WingameLayer shown at frame ",
                                       "menu: stage 2,"},
                      EndScreenRunCase{"Lose", "--seed 7 --stage 10", "lose",
                                       "end screen: LosegameLayer shown at frame ", "menu: stage 10,"}),
    [](const ::testing::TestParamInfo<EndScreenRunCase>& row) { return std::string(row.param.name); });

TEST(EndScreenOptionNameTest, AnUnknownNameIsRefusedWithExitCodeTwo) {
    engine::TestHost test;
    const JobRun run =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, test.dataFolder().string(), "--end-screen nowhere", 10);
    EXPECT_EQ(run.exitCode, 2) << run.output;
}

}  // namespace
}  // namespace game::testing
