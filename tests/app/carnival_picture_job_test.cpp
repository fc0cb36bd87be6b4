// The carnival through the game's main job: after the five runs that start it, the menu's carnival button
// draws the carnival on day 1, the same picture from two copies of the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"
#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "support/ostiv_job.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// Plays five runs into one player folder, then draws the carnival from two copies of it and
// compares the screenshots byte for byte. Each drawing job presses the menu button and writes a
// picture and a UI report; the report shows which layer and day were drawn, and both files go
// through the screen rules. The seed, the clock and the offline environment are the same for both
// copies, so a difference in the pictures points to the drawing or its state.
class CarnivalPictureJobTest : public ::testing::Test {
protected:
    // Both jobs on the development clock, so the countdowns drawn do not follow the wall clock.
    static constexpr const char* kClock = "--clock 2027-01-05T08:00:00Z";

    JobEnvironment Offline() const {
        return {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}};
    }
    // Binary mode keeps the PNG bytes unaltered on every platform. A file that cannot be opened
    // gives an empty vector, not an error.
    static std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(CarnivalPictureJobTest, AfterFiveRunsTheMenuButtonDrawsTheCarnivalOnDayOneTheSameEachTime) {
    const std::filesystem::path player = folder_.Path() / "player";
    const JobRun runs = RunOstivJob(Offline(), player.string(),
                                    std::string("--autoplay --seed 7 ") + kClock + " --runs 5", std::nullopt);
    ASSERT_EQ(runs.exitCode, 0) << runs.output;
    ASSERT_TRUE(runs.Told("carnival: day 1/7 cups ")) << runs.output;

    std::vector<std::vector<uint8_t>> pictures;
    for (const char* name : {"a", "b"}) {
        const std::filesystem::path copy = folder_.Path() / name;
        // Each job gets its own copy, so whatever the first one saves cannot reach the second.
        std::filesystem::copy(player, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path shot = folder_.Path() / (std::string(name) + ".png");
        const std::filesystem::path report = folder_.Path() / (std::string(name) + ".json");
        const JobRun run =
            RunOstivJob(Offline(), copy.string(),
                        std::string("--seed 7 ") + kClock + " --press MMCarnivalButton --screenshot " +
                            shot.string() + " --ui-report " + report.string(),
                        600);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Told("press: MMCarnivalButton at frame")) << run.output;
        // Must stop the test: two missing screenshots would both read as empty and compare equal
        // at the end.
        ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
        const std::string drawn = FileText(report);
        EXPECT_NE(drawn.find("CarnivalLayer"), std::string::npos) << "the carnival is drawn";
        EXPECT_NE(drawn.find("Day 1/7"), std::string::npos) << "on its first day";
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << name;
        pictures.push_back(FileBytes(shot));
    }
    EXPECT_EQ(pictures[0], pictures[1]);

    // Equal pictures could still be equally blank, so the first one is decoded and its colours are
    // counted.
    const std::optional<frontend::PixelImage> picture = frontend::ReadPng(folder_.Path() / "a.png");
    ASSERT_TRUE(picture);
    std::set<uint32_t> colours;
    // Samples every seventh pixel of every seventh row (0, 7, 14 and so on), which is enough to
    // count distinct colours without visiting the whole picture.
    for (int y = 0; y < picture->height; y += 7)
        for (int x = 0; x < picture->width; x += 7) {
            const engine::Color32 c = picture->At(x, y);
            colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 20u) << "not blank";
}

}  // namespace
}  // namespace game::testing
