// The challenge list through the game's main job: a player after five runs opens it from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// One seed and one development clock: the cards' refill countdowns read the same in every draw.
constexpr const char* kClock = "--seed 7 --clock 2027-01-05T08:00:00Z";

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Five runs unlock the challenge screen; pressed open on two copies of the player, the list is drawn with
// its cards, the same bytes both times, breaking no screen rule.
TEST(ChallengeScreenJobTest, AfterFiveRunsTheMenuButtonOpensTheChallengeListDrawnTheSameTwice) {
    engine::testing::ScratchFolder folder;
    const JobEnvironment offline = {{"OSTIV_NETWORK", "offline"},
                                    {"OSTIV_REMOTE_DATA_ROOT", (folder.Path() / "none").string()}};
    const std::filesystem::path player = folder.Path() / "player";
    const JobRun runs =
        RunOstivJob(offline, player.string(), std::string(kClock) + " --autoplay --runs 5", std::nullopt);
    ASSERT_EQ(runs.exitCode, 0) << runs.output;
    std::vector<std::string> pictures;
    for (const char* copy : {"a", "b"}) {
        const std::filesystem::path data = folder.Path() / copy;
        std::filesystem::copy(player, data, std::filesystem::copy_options::recursive);
        const std::filesystem::path shot = folder.Path() / (std::string(copy) + ".png");
        const std::filesystem::path report = folder.Path() / (std::string(copy) + ".json");
        const JobRun drawn = RunOstivJob(offline, data.string(),
                                         std::string(kClock) + " --press MMChallenge --screenshot " +
                                             shot.string() + " --ui-report " + report.string(),
                                         600);
        ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
        EXPECT_TRUE(drawn.Told("press: MMChallenge at frame")) << drawn.output;
        const std::string elements = FileText(report);
        EXPECT_NE(elements.find("/ChallengeLayer(Clone)/UnlockedFace/Viewport/Content/ChallengeCard"),
                  std::string::npos)
            << "the cards are drawn";
        EXPECT_NE(elements.find("ComingSoon"), std::string::npos);
        EXPECT_EQ(BrokenScreenRules(report, shot), "");
        pictures.push_back(FileText(shot));
        EXPECT_GT(pictures.back().size(), 10000u) << "a picture, not a blank";
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
}  // namespace game::testing
