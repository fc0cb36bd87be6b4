// The development option that ends every run on a stand-alone end screen, run as the game's main job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/test_host.h"
#include "support/ostiv_job.h"
#include "support/screen_rules.h"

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

// The frame an end screen was told shown at; none when the line is missing.
std::optional<long> ShownFrame(const std::string& output, const std::string& shownLine) {
    const std::string line = FirstLineStartingWith(output, shownLine);
    if (line.empty()) return std::nullopt;
    return std::stol(line.substr(shownLine.size()));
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

    // Drawn 60 frames after it shows on phones with a notch or an island and a home indicator, the screen
    // keeps inside the safe area.
    const std::optional<long> frame = ShownFrame(screen.output, row.shownLine);
    ASSERT_TRUE(frame) << screen.output;
    for (const char* shape : {"notch", "island"}) {
        const std::filesystem::path shot = test.dataFolder() / (std::string(shape) + ".png");
        const std::filesystem::path report = test.dataFolder() / (std::string(shape) + ".json");
        const JobRun drawn =
            RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / shape).string(),
                        std::string(row.runArguments) + " --end-screen " + row.screenName + " --safe-area " +
                            shape + " --screenshot " + shot.string() + " --ui-report " + report.string(),
                        static_cast<int>(*frame + 60));
        ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << shape;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EndScreenOptionTest,
    ::testing::Values(EndScreenRunCase{"Win", "--seed 7", "win", "end screen: WingameLayer shown at frame ",
                                       "menu: stage 2,"},
                      EndScreenRunCase{"Lose", "--seed 7 --stage 10", "lose",
                                       "end screen: LosegameLayer shown at frame ", "menu: stage 10,"}),
    [](const ::testing::TestParamInfo<EndScreenRunCase>& row) { return std::string(row.param.name); });

std::vector<char> EndScreenPictureBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct AbovePanelCase {
    const char* name;
    const char* screenName;
    const char* shownLine;
    // The layer's name, whose clone holds its drawn elements in the UI report.
    const char* layerName;
    // Closing the screen leaves the panel to claim as ever: compared with the panel's own run.
    bool panelClaimed;
};

class EndScreenAbovePanelTest : public ::testing::TestWithParam<AbovePanelCase> {};

// The screen is told shown, stays up for the picture 60 frames later (the same bytes twice, its elements
// in the UI report, no screen rule broken), and closing it leaves the panel's claim as it was.
TEST_P(EndScreenAbovePanelTest, TheScreenIsToldDrawnAndLeavesThePanelAsItWas) {
    const AbovePanelCase& row = GetParam();
    engine::TestHost test;
    const std::filesystem::path folder = test.dataFolder();
    const std::string arguments = std::string("--seed 7 --end-screen ") + row.screenName;
    const JobRun full = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder / "full").string(), arguments,
                                    kEndScreenRunFrameLimit);
    ASSERT_EQ(full.exitCode, 0) << full.output;
    const std::optional<long> frame = ShownFrame(full.output, row.shownLine);
    ASSERT_TRUE(frame) << full.output;
    if (row.panelClaimed) {
        const JobRun panel = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder / "panel").string(),
                                         "--seed 7", kEndScreenRunFrameLimit);
        const std::string claim = FirstLineStartingWith(panel.output, "claim: ");
        ASSERT_FALSE(claim.empty()) << panel.output;
        EXPECT_EQ(FirstLineStartingWith(full.output, "claim: "), claim) << full.output;
        EXPECT_EQ(FirstLineStartingWith(full.output, "menu: ").rfind("menu: stage 2,", 0), 0u) << full.output;
    }
    std::vector<std::vector<char>> pictures;
    for (const char* copy : {"a", "b"}) {
        const std::filesystem::path shot = folder / (std::string(copy) + ".png");
        const std::filesystem::path report = folder / (std::string(copy) + ".json");
        const JobRun drawn =
            RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder / copy).string(),
                        arguments + " --screenshot " + shot.string() + " --ui-report " + report.string(),
                        static_cast<int>(*frame + 60));
        ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
        pictures.push_back(EndScreenPictureBytes(shot));
        const std::vector<char> text = EndScreenPictureBytes(report);
        EXPECT_NE(std::string(text.begin(), text.end()).find(std::string("/") + row.layerName + "(Clone)/"),
                  std::string::npos)
            << row.layerName << " is not drawn at frame " << *frame + 60;
        EXPECT_EQ(BrokenScreenRules(report, shot), "");
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);

    // The same moment on phones with a notch or an island and a home indicator keeps inside the safe area.
    for (const char* shape : {"notch", "island"}) {
        const std::filesystem::path shot = folder / (std::string(shape) + ".png");
        const std::filesystem::path report = folder / (std::string(shape) + ".json");
        const JobRun drawn = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder / shape).string(),
                                         arguments + " --safe-area " + shape + " --screenshot " +
                                             shot.string() + " --ui-report " + report.string(),
                                         static_cast<int>(*frame + 60));
        ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << shape;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EndScreenAbovePanelTest,
    ::testing::Values(AbovePanelCase{"KeepPlaying", "keep-playing",
                                     "end screen: KeepPlayingLayer shown at frame ", "KeepPlayingLayer",
                                     true},
                      AbovePanelCase{"PreLose", "pre-lose", "end screen: PopupPreLose shown at frame ",
                                     "PopupPreLose", true},
                      AbovePanelCase{"VictoryPanel", "victory-panel",
                                     "end screen: EndGameLayer shown at frame ", "EndGameLayer", false},
                      AbovePanelCase{"LosePanel", "lose-panel", "end screen: EndGameLayer shown at frame ",
                                     "EndGameLayer", false}),
    [](const ::testing::TestParamInfo<AbovePanelCase>& row) { return std::string(row.param.name); });

TEST(EndScreenOptionNameTest, AnUnknownNameIsRefusedWithExitCodeTwo) {
    engine::TestHost test;
    const JobRun run =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, test.dataFolder().string(), "--end-screen nowhere", 10);
    EXPECT_EQ(run.exitCode, 2) << run.output;
}

}  // namespace
}  // namespace game::testing
