/*
 * Runs the whole game as a separate job, has it save a picture of one frame, and looks for
 * coloured patches in that picture. Each test first locates the hero by his tint, then counts
 * pixels of another colour in a box sized from his icon, so the checks scale with the icon instead
 * of relying on fixed coordinates. The seed, stage and pet are fixed, which leaves the extra
 * arguments as the difference between two runs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/draw_styles.h"
#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "support/ostiv_job.h"

namespace frontend {
namespace {

// The icon tint every hero is drawn with (content/IconArt.json).
const engine::Color32 kHeroTint{255, 180, 60, 255};

// A new player's first run of stage 1 with pet 1 (the bird), pictured at frame 900 as docs/run.png is.
class PetPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable
        // string, which then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-pets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The error_code overload does not throw on a file system error, so a failed clean-up does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The run's picture at frame 900 with these extra arguments, in a data folder of its own.
    std::optional<PixelImage> Picture(const std::string& name, const std::string& arguments) const {
        // The picture lies beside the run's data folder, not in it: "run" gives run.png next to
        // the folder run.
        const std::filesystem::path picture = folder_ / (name + ".png");
        const game::testing::JobRun run = game::testing::RunOstivJob(
            {{"OSTIV_NETWORK", "offline"},
             {"DISPLAY", ""},
             {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "no-remote-data").string()}},
            (folder_ / name).string(),
            "--seed 7 --stage 1 --pet 1 " + arguments + " --screenshot " + picture.string(), 900);
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and the caller stops if no picture could be read.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadPng(picture);
    }

    // The hero's icon: the largest patch of his tint below the HUD's top panel (whose icons share it).
    static std::optional<testing::Blob> Hero(const PixelImage& image) {
        std::vector<testing::Blob> heroes = testing::FindBlobs(image, kHeroTint, 12);
        // Drops patches centred in the top quarter: in a picture 960 high, those with a centre
        // above y 240.
        std::erase_if(heroes, [&image](const testing::Blob& blob) {
            return blob.center.y < static_cast<float>(image.height) / 4.0f;
        });
        // max_element on an empty list returns end(), which must not be dereferenced.
        if (heroes.empty()) return std::nullopt;
        return *std::max_element(heroes.begin(), heroes.end(),
                                 [](const auto& a, const auto& b) { return a.pixels < b.pixels; });
    }

    std::filesystem::path folder_;
};

TEST_F(PetPictureTest, ThePetStandsBesideTheHeroAndItsProjectilesFly) {
    const std::optional<PixelImage> image = Picture("run", "");
    ASSERT_TRUE(image);
    const DrawStyles styles = DrawStyles::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "DrawStyles.json");
    const std::optional<testing::Blob> found = Hero(*image);
    ASSERT_TRUE(found);
    const testing::Blob& hero = *found;
    const int heroWidth = hero.bounds.width;
    // A square four icon widths wide, centred on the hero and cut at the picture's edges. With a
    // centre at x 270 and a width of 40 it spans x 190 to 350; with a centre at x 50 it starts at
    // 0 instead of -30.
    const int left = std::max(static_cast<int>(hero.center.x) - 2 * heroWidth, 0);
    const int top = std::max(static_cast<int>(hero.center.y) - 2 * heroWidth, 0);
    const PixelRect beside{left, top, std::min(4 * heroWidth, image->width - left),
                           std::min(4 * heroWidth, image->height - top)};
    const engine::Color32 pet = styles.Pet("BirdPet").color;
    EXPECT_GT(
        testing::CountPixels(*image, beside, [pet](engine::Color32 c) { return testing::Near(c, pet, 24); }),
        20)
        << "the bird's pixels near the hero at " << hero.center.x << ", " << hero.center.y << " ("
        << heroWidth << " wide)";
    const engine::Color32 shot = styles.PetProjectile("PetProjectile").color;
    // The whole picture is searched, since a projectile in flight may be far from the hero.
    EXPECT_FALSE(testing::FindBlobs(*image, shot, 12).empty()) << "a pet projectile in flight";
}

// The Undying helmet's material colour (content/EquipmentVisualConfig.json) shows on the hero's icon only
// when he wears it.
TEST_F(PetPictureTest, TheWornHelmetShowsOnTheHerosIcon) {
    // In 8-bit channels about 255, 237, 153, matched below within 16 per channel.
    const engine::Color32 gold = engine::Color32::From({1.0f, 0.93f, 0.6f, 1.0f});
    const auto goldOnHero = [&gold](const PixelImage& image) {
        const std::optional<testing::Blob> hero = Hero(image);
        // -1 means that no hero was found, which stays distinct from a hero without gold pixels
        // (0).
        if (!hero) return -1;
        const PixelRect box = hero->bounds;
        // The icon's box grown by its own size on each side: a box at x 100 and 40 wide becomes x
        // 60 to 180. It starts at 0 when the hero is near the left or top edge.
        const int left = std::max(box.x - box.width, 0);
        const int top = std::max(box.y - box.height, 0);
        const PixelRect around{left, top, std::min(3 * box.width, image.width - left),
                               std::min(3 * box.height, image.height - top)};
        return testing::CountPixels(image, around,
                                    [&gold](engine::Color32 c) { return testing::Near(c, gold, 16); });
    };
    const std::optional<PixelImage> plain = Picture("plain", "");
    // Same seed, stage and pet as the plain run, but another name, so the two runs share no saved
    // data.
    const std::optional<PixelImage> dressed = Picture("dressed", "--give Equipment:1003:1:4 --equip 1003");
    ASSERT_TRUE(plain && dressed);
    const int without = goldOnHero(*plain);
    const int with = goldOnHero(*dressed);
    // Only the plain count needs this check: a hero missing from the dressed picture gives -1,
    // which fails the comparison below by itself.
    ASSERT_GE(without, 0);
    // Compared with the plain run because other things near the hero may also be close to gold;
    // the helmet has to add more than 20 pixels.
    EXPECT_GT(with, without + 20) << "gold pixels on the hero: " << with << " worn, " << without << " not";
}

}  // namespace
}  // namespace frontend
