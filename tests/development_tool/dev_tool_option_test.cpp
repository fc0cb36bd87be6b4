#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ostiv_job.h"
#include "support/returning_player_job.h"

namespace game::testing {
namespace {

std::string DevToolFileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A player back from the first run, with the tool's access code set; each job runs on a copy of the
// player's folder.
class DevToolOptionTest : public ReturningPlayerJobTest {
protected:
    DevToolOptionTest() { extraEnvironment_ = {{"OSTIV_DEVTOOL_CODE", "4821"}}; }

    // Frame `frames` of a job with these arguments on a copy of the player's folder; its UI report beside it.
    JobRun Picture(const std::string& arguments, const std::string& name, int frames = 400) {
        const std::filesystem::path copy = CopyOfPlayer(name);
        return RunOstivJob(Offline(), copy.string(),
                           "--seed 7 " + arguments + " --screenshot " + Shot(name).string() +
                               " --ui-report " + (folder_ / (name + ".json")).string(),
                           frames);
    }
    std::filesystem::path Shot(const std::string& name) const { return folder_ / (name + ".png"); }
};

TEST_F(DevToolOptionTest, TheHeroTabIsDrawnOverTheMenuTheSameEachTime) {
    const JobRun menu = Picture("", "menu");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* name : {"hero-a", "hero-b"}) {
        const JobRun run = Picture("--dev-tool Hero", name);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Told("dev-tool: Hero tab shown")) << run.output;
        ASSERT_TRUE(std::filesystem::exists(Shot(name))) << run.output;
        EXPECT_NE(DevToolFileText(folder_ / (std::string(name) + ".json")).find("Hero_"), std::string::npos);
        pictures.push_back(FileBytes(Shot(name)));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // Not the menu alone: the tool is drawn over it.
    EXPECT_NE(pictures[0], FileBytes(Shot("menu")));
    const JobRun unknown = RunOstivJob(Offline(), Player().string(), "--dev-tool NoSuchTab", 10);
    EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
}

TEST_F(DevToolOptionTest, FifteenPressesOfTheVersionLabelAskForTheCode) {
    std::string presses = "ShowSettingMainMenuButton";
    for (int i = 0; i < 15; ++i) presses += ",VersionText";
    const JobRun run = Picture("--press " + presses, "taps", 900);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(DevToolFileText(folder_ / "taps.json").find("PasswordPanel"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace game::testing
