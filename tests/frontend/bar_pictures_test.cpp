#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records/player_data_codec.h"
#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "frontend/viewport.h"
#include "support/ostiv_job.h"

namespace frontend {
namespace {

namespace fs = std::filesystem;

// Where the bars' figures show in a screenshot (the reference layout at half size): the text box of the
// menu's gold bar (top left) and gem bar (top right), and of the in-run gold bar, 10 pixels higher.
constexpr PixelRect kMenuGoldFigure{48, 16, 64, 28};
constexpr PixelRect kMenuGemFigure{438, 16, 64, 28};
constexpr PixelRect kRunGoldFigure{48, 6, 64, 28};
// The figures' right part: the run's progress marker draws its own label over the gold bar's left end.
constexpr int kFigureRightPart = 14;
// The hero in the middle of the menu: no bar there.
constexpr PixelRect kMenuHero{200, 280, 140, 140};

bool IsFigurePixel(engine::Color32 pixel) {
    return pixel.r >= 200 && pixel.g >= 200 && pixel.b >= 200;
}

// The pixels of two equal-sized boxes (one per picture) whose figure pixels disagree.
int FigurePixelsApart(const PixelImage& a, PixelRect inA, const PixelImage& b, PixelRect inB) {
    int apart = 0;
    for (int y = 0; y < inA.height; ++y) {
        for (int x = 0; x < inA.width; ++x) {
            apart += IsFigurePixel(a.At(inA.x + x, inA.y + y)) != IsFigurePixel(b.At(inB.x + x, inB.y + y));
        }
    }
    return apart;
}

int FigurePixels(const PixelImage& picture, PixelRect box) {
    return testing::CountPixels(picture, box, &IsFigurePixel);
}

PixelRect RightPart(PixelRect box) {
    return {box.x + kFigureRightPart, box.y, box.width - kFigureRightPart, box.height};
}

std::string ReadSaveBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script's menu jobs close the launch's popups (the daily gift) by pressing the home tab the menu shows.
constexpr const char* kLaunchPopupsClosed = " --press HomeButton";

class BarPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ostiv-bars-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // One seeded job of the script's on the data folder; its picture, or none (with the failure told).
    std::optional<PixelImage> Picture(const fs::path& data, const std::string& name, int frames,
                                      const std::string& extra = "") {
        const fs::path shot = folder_ / (name + ".png");
        last_ = game::testing::RunOstivJob({{"OSTIV_NETWORK", "offline"},
                                            {"DISPLAY", ""},
                                            {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
                                           data.string(), "--seed 7 --screenshot " + shot.string() + extra,
                                           frames);
        EXPECT_EQ(last_.exitCode, 0) << last_.output;
        return ReadPng(shot);
    }

    // The folder's save with the gold and gem balances replaced.
    static void SaveBalances(const fs::path& data, int gold, int gems) {
        const fs::path file = data / "playerData_VQ.dat";
        const std::string bytes = ReadSaveBytes(file);
        game::DecodeResult<game::PlayerData> decoded =
            game::DecodePlayerData(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(decoded.Ok() && decoded.record && decoded.record->GameResources) << file;
        game::GameResources& balances = *decoded.record->GameResources;
        balances.ChangeResource(game::ResourceTypes::Gold,
                                gold - balances.GetResource(game::ResourceTypes::Gold));
        balances.ChangeResource(game::ResourceTypes::Gem,
                                gems - balances.GetResource(game::ResourceTypes::Gem));
        const std::vector<uint8_t> encoded = game::EncodePlayerData(*decoded.record);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(encoded.data()),
                  static_cast<std::streamsize>(encoded.size()));
    }

    fs::path folder_;
    game::testing::JobRun last_;
};

// The script's two bar pictures: a new player's first run shows the in-run gold bar with the balance it
// started from (what the run collects is granted at its claim), and the main menu the same folder returns
// to shows that balance too. The menu's bars follow the save: other saved balances change the gold and gem
// figures and nothing else of the menu.
TEST_F(BarPicturesTest, TheRunShowsItsGoldBarAndTheMenuTheSavedBalances) {
    const fs::path data = folder_ / "data";
    const std::optional<PixelImage> run = Picture(data, "run-bars", 600);
    ASSERT_TRUE(run);
    EXPECT_TRUE(last_.Told("first run started")) << last_.output;
    const std::optional<PixelImage> menu = Picture(data, "menu", 240, kLaunchPopupsClosed);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(last_.Told("main menu shown")) << last_.output;

    const fs::path richer = folder_ / "richer";
    fs::copy(data, richer, fs::copy_options::recursive);
    SaveBalances(richer, 1'234'567, 4'321);
    const std::optional<PixelImage> richerMenu = Picture(richer, "richer-menu", 240, kLaunchPopupsClosed);
    ASSERT_TRUE(richerMenu);

    ASSERT_GT(FigurePixels(*run, RightPart(kRunGoldFigure)), 20) << "the in-run gold bar shows a figure";
    EXPECT_LE(FigurePixelsApart(*run, RightPart(kRunGoldFigure), *menu, RightPart(kMenuGoldFigure)), 6)
        << "the run's gold figure is the balance the menu shows after it";
    for (const PixelRect& figure : {kMenuGoldFigure, kMenuGemFigure}) {
        SCOPED_TRACE(figure.x);
        EXPECT_GT(FigurePixels(*menu, figure), 10);
        EXPECT_GT(FigurePixelsApart(*menu, figure, *richerMenu, figure), 40) << "the figure follows the save";
    }
    EXPECT_LE(testing::CountDifferentPixels(testing::Shrink(*menu, 4), testing::Shrink(*richerMenu, 4), 16),
              60)
        << "only the figures differ";
    EXPECT_EQ(FigurePixelsApart(*menu, kMenuHero, *richerMenu, kMenuHero), 0);
}

}  // namespace
}  // namespace frontend
