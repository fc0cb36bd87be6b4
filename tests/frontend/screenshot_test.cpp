/*
 * Runs the game's job with a screenshot argument and inspects the PNG it leaves and what it
 * printed. The tests cover a repeatable picture for one seed, a picture taken early while the game
 * is still loading, and the exit code when the file cannot be written. Each run gets a data folder
 * of its own under one temporary folder, so no run starts from what another has saved.
 */
#include "frontend/screenshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ostiv_job.h"

namespace frontend {
namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the size checks in the tests then catch.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The game's main job as a player runs it, in fresh data folders, offline.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-screenshot-XXXXXX").string();
        // mkdtemp writes the real name over the X's in the string, so the path is taken from it
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Reports errors through the argument instead of throwing, so a clean-up problem does not
        // fail a test.
        std::filesystem::remove_all(folder_, ignored);
    }

    game::testing::JobRun Run(const std::string& name, const std::string& arguments, int frames = 240) const {
        return game::testing::RunOstivJob({{"OSTIV_NETWORK", "offline"},
                                           {"DISPLAY", ""},
                                           {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "no-remote-data").string()}},
                                          (folder_ / name).string(), arguments, frames);
    }

    std::filesystem::path folder_;
};

TEST_F(ScreenshotTest, OneSeedGivesTheSamePictureOfAFrameTwiceWithoutADisplay) {
    const std::filesystem::path first = folder_ / "first.png";
    const std::filesystem::path second = folder_ / "second.png";
    // The pictures are written beside the data folders "a" and "b", and both runs start from fresh
    // data: the seed is what makes them equal.
    const game::testing::JobRun one = Run("a", "--seed 7 --screenshot " + first.string());
    const game::testing::JobRun two = Run("b", "--seed 7 --screenshot " + second.string());
    ASSERT_EQ(one.exitCode, 0) << one.output;
    ASSERT_EQ(two.exitCode, 0) << two.output;
    const std::string bytes = ReadBytes(first);
    ASSERT_GT(bytes.size(), 8u);
    // The first byte of the signature is not a letter; the name follows it.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The header's size, big-endian after the signature and the header's length and name.
    const auto word = [&bytes](size_t at) {
        // The casts matter where char is signed: a byte of 0x80 or more would be widened with its
        // sign and spoil the higher bytes. The bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // 8 bytes of signature, 4 of length and 4 of name come first, so the width starts at byte 16
    // and the height at byte 20.
    EXPECT_EQ(word(16), kScreenshotWidth);
    EXPECT_EQ(word(20), kScreenshotHeight);
    EXPECT_EQ(bytes, ReadBytes(second));
}

// Frame 5 still shows the loading screen: that frame is pictured, not one after the start has ended.
TEST_F(ScreenshotTest, AnEarlyFrameIsPicturedWhileTheStartStillRuns) {
    const std::filesystem::path early = folder_ / "early.png";
    const std::filesystem::path menu = folder_ / "menu.png";
    const game::testing::JobRun loading = Run("d", "--seed 7 --screenshot " + early.string(), 5);
    const game::testing::JobRun later = Run("e", "--seed 7 --screenshot " + menu.string());
    ASSERT_EQ(loading.exitCode, 0) << loading.output;
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_TRUE(loading.Told("wrote the picture of frame 5 to")) << loading.output;
    EXPECT_TRUE(later.Told("wrote the picture of frame 240 to")) << later.output;
    const std::string bytes = ReadBytes(early);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The same seed at frame 240 has to look different; equal bytes would mean that the early
    // picture did not show the loading screen.
    EXPECT_NE(bytes, ReadBytes(menu));
}

TEST_F(ScreenshotTest, APictureThatCannotBeWrittenFailsTheJobWithItsOwnCode) {
    // The folder "missing" is never created, so the path has no parent to write into.
    const game::testing::JobRun run = Run("c", "--screenshot " + (folder_ / "missing" / "shot.png").string());
    EXPECT_EQ(run.exitCode, 7) << run.output;
    EXPECT_TRUE(run.Told("could not be written")) << run.output;
}

}  // namespace
}  // namespace frontend
