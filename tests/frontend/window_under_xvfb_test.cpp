#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "frontend/viewport.h"
#include "support/ostiv_job.h"

namespace frontend {
namespace {

// The window's renderer (OpenGL under Xvfb) and the software one place edges differently: pictures are
// compared shrunk, within a tolerance, with a few pixels to spare.
constexpr int kShrink = 4;
constexpr int kChannelTolerance = 24;
constexpr int kDifferentPerHundred = 2;
// Text is compared at full resolution over the boxes of its glyphs: a stroke one renderer misses is a
// whole pixel off by far more than this.
constexpr int kTextChannelTolerance = 64;
constexpr int kTextDifferentPerThousand = 5;

std::vector<PixelRect> ReadBoxes(const std::filesystem::path& file) {
    std::vector<PixelRect> boxes;
    std::ifstream in(file);
    PixelRect box;
    while (in >> box.x >> box.y >> box.width >> box.height) boxes.push_back(box);
    return boxes;
}

// Pixels of the boxes (clipped to the pictures) whose channels differ by more than the tolerance, and
// how many pixels were compared.
std::pair<int, int> CountDifferentInBoxes(const PixelImage& a, const PixelImage& b,
                                          const std::vector<PixelRect>& boxes, int tolerance) {
    int different = 0;
    int compared = 0;
    for (const PixelRect& box : boxes) {
        for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, a.height); ++y) {
            for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, a.width); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
                bool differs = false;
                for (size_t c = 0; c < 3; ++c)
                    differs = differs || std::abs(a.rgba[at + c] - b.rgba[at + c]) > tolerance;
                different += differs ? 1 : 0;
                ++compared;
            }
        }
    }
    return {different, compared};
}

// A returning player's game in a real window on an X display: ctest runs it as "ostiv_window_xvfb" under
// xvfb-run, which sets OSTIV_WINDOW_TEST; elsewhere it is skipped, so no window opens on a desktop.
TEST(WindowUnderXvfbTest, TheWindowShowsTheSoftwareFrameAndAClickOnStartStartsARun) {
    const char* enabled = std::getenv("OSTIV_WINDOW_TEST");
    if (enabled == nullptr || std::string(enabled) != "1")
        GTEST_SKIP() << "runs under xvfb-run as the ctest test ostiv_window_xvfb";
    // Asked for, the window test never passes by skipping: a display that is not there fails it.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "OSTIV_WINDOW_TEST=1 without an X display (DISPLAY unset)";
    std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-xvfb-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string data = (folder / "data").string();
    const std::string remote = (folder / "none").string();
    // The first start makes the player; the next one shows the main menu.
    const game::testing::JobRun first = game::testing::RunOstivJob(
        {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", remote}}, data, "", 1);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const std::filesystem::path software = folder / "software.png";
    const std::filesystem::path shown = folder / "window.png";
    const std::filesystem::path glyphs = folder / "glyphs.txt";
    // The system libraries SDL's video subsystem loads keep allocations past their unloading.
    const game::testing::JobRun run = game::testing::RunShell(
        "env -u OSTIV_GAME_SERVER_URL -u OSTIV_GAME_SERVER_API_KEY -u SDL_VIDEODRIVER OSTIV_NETWORK=offline "
        "OSTIV_REMOTE_DATA_ROOT='" +
        remote +
        "' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
        "timeout 60 '" OSTIV_BINARY
        "' --window --mute --fixed-step --frames 200 --seed 3 --click-start --data-dir '" +
        data + "' --screenshot '" + software.string() + "' --glyph-boxes '" + glyphs.string() +
        "' --window-picture '" + shown.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("--click-start: clicked the start button at")) << run.output;
    EXPECT_TRUE(run.Told("--click-start: a run started")) << run.output;

    const std::optional<PixelImage> expected = ReadPng(software);
    const std::optional<PixelImage> window = ReadPng(shown);
    ASSERT_TRUE(expected && window) << run.output;
    ASSERT_EQ(window->width, expected->width);
    ASSERT_EQ(window->height, expected->height);
    const PixelImage small = testing::Shrink(*window, kShrink);
    const int different =
        testing::CountDifferentPixels(small, testing::Shrink(*expected, kShrink), kChannelTolerance);
    EXPECT_LE(different, small.width * small.height * kDifferentPerHundred / 100);

    const std::vector<PixelRect> boxes = ReadBoxes(glyphs);
    ASSERT_FALSE(boxes.empty()) << "the frame drew no text";
    const auto [differentInText, comparedInText] =
        CountDifferentInBoxes(*window, *expected, boxes, kTextChannelTolerance);
    std::cout << "text: " << differentInText << " of " << comparedInText << " pixels differ\n";
    EXPECT_LE(differentInText, comparedInText * kTextDifferentPerThousand / 1000);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace frontend
