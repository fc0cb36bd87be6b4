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
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-pets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

TEST_F(PetPictureTest, ThePetStandsBesideTheHeroAndItsProjectilesFly) {
    const std::filesystem::path picture = folder_ / "run.png";
    const game::testing::JobRun run = game::testing::RunOstivJob(
        {{"OSTIV_NETWORK", "offline"},
         {"DISPLAY", ""},
         {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "no-remote-data").string()}},
        (folder_ / "data").string(), "--seed 7 --stage 1 --pet 1 --screenshot " + picture.string(), 900);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<PixelImage> image = ReadPng(picture);
    ASSERT_TRUE(image);
    const DrawStyles styles = DrawStyles::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "DrawStyles.json");

    // The hero stands in the arena, below the HUD's top panel (whose icons share his tint).
    std::vector<testing::Blob> heroes = testing::FindBlobs(*image, kHeroTint, 12);
    std::erase_if(heroes, [&image](const testing::Blob& blob) {
        return blob.center.y < static_cast<float>(image->height) / 4.0f;
    });
    ASSERT_FALSE(heroes.empty());
    const testing::Blob& hero = *std::max_element(
        heroes.begin(), heroes.end(), [](const auto& a, const auto& b) { return a.pixels < b.pixels; });
    const int heroWidth = hero.bounds.width;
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
    EXPECT_FALSE(testing::FindBlobs(*image, shot, 12).empty()) << "a pet projectile in flight";
}

}  // namespace
}  // namespace frontend
