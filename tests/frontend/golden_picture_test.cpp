#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "support/ostiv_job.h"
#include "support/screen_rules.h"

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

// scripts/make_pictures.sh with this build, each draw into a folder of its own (the pictures' UI reports in
// its "reports" folder), made when a test first asks for it.
class ReadmePicturesTest : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        if (folder_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
    }

    // The picture of the named draw ("first", "second"); empty when the script failed.
    static std::filesystem::path Drawn(const std::string& draw, const std::string& name) {
        if (folder_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-pictures-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) return {};
            folder_ = pattern;
        }
        const std::filesystem::path into = folder_ / draw;
        if (!std::filesystem::exists(into)) {
            const game::testing::JobRun run = game::testing::RunShell(
                "env -u OSTIV_GAME_SERVER_URL -u OSTIV_GAME_SERVER_API_KEY -u DISPLAY OSTIV='" OSTIV_BINARY
                "' OSTIV_PICTURES_DIR='" +
                into.string() + "' OSTIV_UI_REPORTS_DIR='" + (into / "reports").string() +
                "' OSTIV_REMOTE_DATA_ROOT='" + (folder_ / "none").string() + "' '" +
                (RepositoryRoot() / "scripts" / "make_pictures.sh").string() + "'");
            EXPECT_EQ(run.exitCode, 0) << run.output;
        }
        return into / (name + ".png");
    }

    // The UI report of the named draw's picture.
    static std::filesystem::path Report(const std::string& draw, const std::string& name) {
        return Drawn(draw, name).parent_path() / "reports" / (name + ".json");
    }

    static inline std::filesystem::path folder_;
};

constexpr const char* kReadmePictures[] = {
    "run",      "boss",       "main_menu",      "run-bars",     "menu",      "loop-menu",
    "loop-run", "loop-cards", "loop-end-panel", "loop-claimed", "equipment", "pets",
    "settings", "hero",       "reward",         "carnival",     "challenges"};

std::string PictureBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The README's pictures are what the script draws now: a change that moves them makes them again (run the
// script).
TEST_F(ReadmePicturesTest, TheReadmePicturesAreWhatTheScriptDrawsNow) {
    for (const char* name : kReadmePictures) {
        const std::filesystem::path shown = RepositoryRoot() / "docs" / (std::string(name) + ".png");
        const std::optional<PixelImage> drawn = ReadPng(Drawn("first", name));
        const std::optional<PixelImage> expected = ReadPng(shown);
        ASSERT_TRUE(drawn && expected) << name;
        ExpectShrunkPicturesAgree(testing::Shrink(*drawn, kShrink), testing::Shrink(*expected, kShrink), name,
                                  shown);
    }
}

// Every README picture is a screen a player can read and touch: it breaks no screen rule.
TEST_F(ReadmePicturesTest, EveryPictureBreaksNoScreenRule) {
    for (const char* name : kReadmePictures)
        EXPECT_EQ(game::testing::BrokenScreenRules(Report("first", name), Drawn("first", name)), "") << name;
}

// The loop's five moments (menu, run, cards, end panel, menu after the claim) are each drawn, differ from
// one another, and come out byte for byte the same on a second draw.
TEST_F(ReadmePicturesTest, TheLoopMomentsAreDistinctPicturesDrawnTheSameTwice) {
    const std::vector<std::string> moments = {"loop-menu", "loop-run", "loop-cards", "loop-end-panel",
                                              "loop-claimed"};
    std::vector<PixelImage> pictures;
    for (const std::string& name : moments) {
        const std::string bytes = PictureBytes(Drawn("first", name));
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, PictureBytes(Drawn("second", name))) << name << " differs between two draws";
        const std::optional<PixelImage> picture = ReadPng(Drawn("first", name));
        ASSERT_TRUE(picture) << name;
        const engine::Color32 corner = picture->At(0, 0);
        const int unlikeTheCorner = testing::CountPixels(
            *picture, {0, 0, picture->width, picture->height},
            [corner](engine::Color32 pixel) { return !testing::Near(pixel, corner, 8); });
        EXPECT_GT(unlikeTheCorner, picture->width * picture->height / 20) << name << " is nearly blank";
        pictures.push_back(*picture);
    }
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const int different = testing::CountDifferentPixels(pictures[a], pictures[b], kChannelTolerance);
            EXPECT_GT(different, pictures[a].width * pictures[a].height / 100)
                << moments[a] << " and " << moments[b] << " look alike";
        }
    }
}

}  // namespace
}  // namespace frontend
