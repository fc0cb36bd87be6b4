/*
 * Renders small draw lists in software and counts pixels of the result to check clipping,
 * letterboxing, texture sampling and the writing of PNG files. A list is cleared with a screen
 * size, filled, and finished before it is drawn. Screen coordinates have y growing upwards while
 * picture rows run from the top, so expected areas are turned over where that matters.
 */
#include "frontend/software_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/text/font.h"
#include "frontend/picture_probe.h"

namespace frontend {
namespace {

using testing::CountPixels;
using testing::Draw;
using testing::Near;

const engine::Color32 kBlue{0, 0, 255, 255};
const engine::Color32 kBlack{0, 0, 0, 255};

// Covers the whole screen with one untextured polygon, so whatever stays unpainted is due to the
// clip or the letterbox.
void FillScreen(DrawList& list, engine::Color32 color, std::optional<engine::Rect> clip) {
    const engine::Vector2 size = list.screenSize();
    const std::array<engine::Vector2, 4> screen{engine::Vector2{0, 0}, {0, size.y}, size, {size.x, 0}};
    list.SetState({DrawLayer::Ui, 0}, kNoTexture, clip);
    list.AddConvexPolygon(screen, color);
}

TEST(SoftwareRendererTest, AClippedRunDrawsOnlyInsideItsRectangleWhoseYGrowsUpwards) {
    DrawList list;
    list.Clear({1080, 1920});
    FillScreen(list, kBlue, engine::Rect{100, 200, 300, 400});  // screen pixels, y from the bottom
    list.Finish();
    const PixelImage picture = Draw(list, TextureStore{}, 540, 960);
    ASSERT_EQ(picture.width, 540);
    // Half size, rows from the top: x 50..200, y 960 - 300 .. 960 - 100.
    const PixelRect inside{50, 660, 150, 200};
    const auto blue = [](engine::Color32 c) { return Near(c, kBlue, 2); };
    // The two counts belong together: the first shows that the rectangle is filled, and the
    // second, equal to it, that nothing was painted outside.
    EXPECT_EQ(CountPixels(picture, inside, blue), inside.width * inside.height);
    EXPECT_EQ(CountPixels(picture, {0, 0, 540, 960}, blue), inside.width * inside.height);
}

TEST(SoftwareRendererTest, TheScreenIsLetterboxedIntoAPictureOfAnotherShape) {
    DrawList list;
    list.Clear({1080, 1920});
    FillScreen(list, kBlue, std::nullopt);
    list.Finish();
    const PixelImage picture = Draw(list, TextureStore{}, 1000, 960);
    // The scale is the smaller of 1000 / 1080 and 960 / 1920, so 0.5: the view is 540 x 960, and
    // the spare 460 columns are split into two bars of 230.
    EXPECT_EQ(Letterbox(1000, 960, {1080, 1920}), (PixelRect{230, 0, 540, 960}));
    const auto blue = [](engine::Color32 c) { return Near(c, kBlue, 2); };
    EXPECT_EQ(CountPixels(picture, {230, 0, 540, 960}, blue), 540 * 960);
    EXPECT_EQ(CountPixels(picture, {0, 0, 230, 960}, [](engine::Color32 c) { return Near(c, kBlack, 0); }),
              230 * 960);
    EXPECT_EQ(CountPixels(picture, {770, 0, 230, 960}, blue), 0);
}

TEST(SoftwareRendererTest, ATextureIsSampledWithItsAlphaTimesTheVertexColour) {
    TextureStore textures;
    // Left half covered, right half empty.
    engine::GlyphAtlas atlas{8, 2, {255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}, 1};
    const TextureId id = textures.AtlasTexture(atlas);
    DrawList list;
    list.Clear({200, 100});
    list.SetState({DrawLayer::Ui, 0}, id, std::nullopt);
    // Each corner holds a position, a colour and a texture coordinate. The texture's v runs
    // downwards, so the bottom corners have v 1 and the top ones v 0.
    list.AddQuad({{0, 0}, kBlue, {0, 1}}, {{0, 100}, kBlue, {0, 0}}, {{200, 100}, kBlue, {1, 0}},
                 {{200, 0}, kBlue, {1, 1}});
    list.Finish();
    const auto blue = [](engine::Color32 c) { return Near(c, kBlue, 2); };
    const auto black = [](engine::Color32 c) { return Near(c, kBlack, 0); };
    // SDL's software renderer reaches the last texel at 1, not past it: the edges are left out.
    const PixelRect left{0, 0, 80, 100};
    const PixelRect right{130, 0, 70, 100};
    const PixelImage picture = Draw(list, textures, 200, 100);
    EXPECT_EQ(CountPixels(picture, left, blue), 80 * 100);
    EXPECT_EQ(CountPixels(picture, right, black), 70 * 100);

    // A changed atlas is uploaded again.
    std::reverse(atlas.pixels.begin(), atlas.pixels.end());
    // The version goes up with each change of the pixels, here and below, so that the store can
    // tell the atlas from the one it already has.
    ++atlas.version;
    textures.AtlasTexture(atlas);
    // The list is drawn again as it was, still with the first id, so the new pixels have to show
    // under that id.
    const PixelImage again = Draw(list, textures, 200, 100);
    EXPECT_EQ(CountPixels(again, left, black), 80 * 100);
    EXPECT_EQ(CountPixels(again, right, blue), 70 * 100);

    // Pixels that do not fill the atlas's size are never read past their end: nothing is drawn.
    atlas.pixels.resize(3);
    ++atlas.version;
    textures.AtlasTexture(atlas);
    const PixelImage broken = Draw(list, textures, 200, 100);
    EXPECT_EQ(CountPixels(broken, {0, 0, 200, 100}, black), 200 * 100);
}

TEST(SoftwareRendererTest, APictureIsWrittenAsPngAndAnEmptyOneIsRefused) {
    DrawList list;
    list.Clear({10, 10});
    FillScreen(list, kBlue, std::nullopt);
    list.Finish();
    const auto file = std::filesystem::temp_directory_path() / "frontend_software_renderer_test.png";
    ASSERT_TRUE(WritePng(Draw(list, TextureStore{}, 10, 10), file));
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 8> signature{};
    stream.read(signature.data(), signature.size());
    // The hex escape ends at P, which is not a hex digit, so this is four characters: the byte
    // 0x89 and the letters PNG.
    EXPECT_EQ(std::string(signature.data(), 4), "\x89PNG");
    // Removed before the refused write, so that the last check can tell whether that write created
    // a file.
    std::filesystem::remove(file);
    EXPECT_FALSE(WritePng(PixelImage{}, file));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace frontend
