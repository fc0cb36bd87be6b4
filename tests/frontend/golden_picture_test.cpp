#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "support/ostiv_job.h"

namespace frontend {
namespace {

// Goldens are the main job's screenshots shrunk by this factor: small files, and a pixel's worth of
// rasteriser difference blurs below the tolerance.
constexpr int kShrink = 4;
constexpr int kChannelTolerance = 16;
// Of the shrunk picture's pixels, this many per thousand may differ beyond the tolerance.
constexpr int kDifferentPerThousand = 5;

bool RegenerateGoldens() {
    const char* flag = std::getenv("OSTIV_REGENERATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// The picture, shrunk, holds against the expected one within the tolerance; a mismatch keeps it as
// <name>.actual.png in the working folder to look at.
void ExpectShrunkPicturesAgree(const PixelImage& picture, const PixelImage& expected, const std::string& name,
                               const std::filesystem::path& source) {
    const int different = testing::CountDifferentPixels(picture, expected, kChannelTolerance);
    const int allowed = picture.width * picture.height * kDifferentPerThousand / 1000;
    if (different > allowed) WritePng(picture, name + ".actual.png");
    EXPECT_LE(different, allowed) << name << ": " << different << " pixels differ from " << source
                                  << " (this frame kept as " << name << ".actual.png)";
}

// The repository's root: the content folder's parent.
std::filesystem::path RepositoryRoot() {
    return std::filesystem::path(OSTIV_CONTENT_DIR).parent_path();
}

// The picture against tests/frontend/golden/<name>.png. Only OSTIV_REGENERATE_GOLDEN=1 writes the golden.
void ExpectMatchesGolden(const PixelImage& screenshot, const std::string& name) {
    const PixelImage picture = testing::Shrink(screenshot, kShrink);
    const std::filesystem::path golden = RepositoryRoot() / "tests" / "frontend" / "golden" / (name + ".png");
    if (RegenerateGoldens()) {
        ASSERT_TRUE(WritePng(picture, golden)) << golden;
        std::cout << "golden picture written: " << golden.string() << "\n";
        return;
    }
    const std::optional<PixelImage> expected = ReadPng(golden);
    ASSERT_TRUE(expected) << golden << " is missing: run once with OSTIV_REGENERATE_GOLDEN=1 to write it";
    SCOPED_TRACE("if the change is meant, regenerate with OSTIV_REGENERATE_GOLDEN=1");
    ExpectShrunkPicturesAgree(picture, *expected, name, golden);
}

// A new player's first run, then the main menu the same player returns to, each as a screenshot of the
// main job offline in fixed steps with one seed.
TEST(GoldenPictureTest, ARunFrameAndTheMainMenuLookAsRecorded) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-golden-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const game::testing::JobEnvironment offline = {{"OSTIV_NETWORK", "offline"},
                                                   {"DISPLAY", ""},
                                                   {"OSTIV_REMOTE_DATA_ROOT", (folder / "none").string()}};
    const std::string data = (folder / "data").string();
    const struct {
        std::string name;
        int frames;
    } frames[] = {{"run_frame", 240}, {"main_menu", 120}};
    for (const auto& [name, count] : frames) {
        const std::filesystem::path shot = folder / (name + ".png");
        const game::testing::JobRun run =
            game::testing::RunOstivJob(offline, data, "--seed 7 --screenshot " + shot.string(), count);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::optional<PixelImage> picture = ReadPng(shot);
        ASSERT_TRUE(picture) << run.output;
        ExpectMatchesGolden(*picture, name);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The README's pictures are what scripts/make_pictures.sh draws with this build: a change that moves them
// makes them again (run the script).
TEST(GoldenPictureTest, TheReadmePicturesAreWhatTheScriptDrawsNow) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const game::testing::JobRun run = game::testing::RunShell(
        "env -u OSTIV_GAME_SERVER_URL -u OSTIV_GAME_SERVER_API_KEY -u DISPLAY OSTIV='" OSTIV_BINARY
        "' OSTIV_PICTURES_DIR='" +
        folder.string() + "' OSTIV_REMOTE_DATA_ROOT='" + (folder / "none").string() + "' '" +
        (RepositoryRoot() / "scripts" / "make_pictures.sh").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"run", "boss", "main_menu", "run-bars", "menu", "loop-menu", "loop-run",
                             "loop-cards", "loop-end-panel", "loop-claimed"}) {
        const std::filesystem::path shown = RepositoryRoot() / "docs" / (std::string(name) + ".png");
        const std::optional<PixelImage> drawn = ReadPng(folder / (std::string(name) + ".png"));
        const std::optional<PixelImage> expected = ReadPng(shown);
        ASSERT_TRUE(drawn && expected) << name << ": " << run.output;
        ExpectShrunkPicturesAgree(testing::Shrink(*drawn, kShrink), testing::Shrink(*expected, kShrink), name,
                                  shown);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace frontend
