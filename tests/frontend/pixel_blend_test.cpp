/*
 * Checks the software blend on pictures a few pixels wide, small enough to work out each result by
 * hand. The first test copies a tinted window onto grey, plain, mirrored and clipped, and also
 * looks at the pixels on either side of it; the second asks for a window wider than its source.
 */
#include "frontend/pixel_blend.h"

#include <gtest/gtest.h>

#include <vector>

namespace frontend {
namespace {

// A 2 x 1 window of white texels, the left opaque, the right at half coverage, copied onto grey.
TEST(PixelBlendTest, AWindowIsTintedBlendedMirroredAndClippedTexelForPixel) {
    PixelImage source;
    source.width = 3;
    source.height = 1;
    // The opaque black texel at x 0 lies outside the window, which starts at x 1; if it were read
    // by mistake, black would show in the result.
    source.rgba = {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 128};
    const engine::Color32 grey{100, 100, 100, 255};
    struct Case {
        const char* name;
        bool mirrorX;
        PixelRect clip;
        engine::Color32 atOne;
        engine::Color32 atTwo;
    };
    const engine::Color32 red{255, 0, 0, 255};
    // Half coverage is 128 / 255, about 0.502: red gives 255 * 0.502 + 100 * 0.498 = 178, green
    // and blue 0 + 100 * 0.498 = 50.
    const engine::Color32 halfRed{178, 50, 50, 255};
    const std::vector<Case> cases{
        {"plain", false, {0, 0, 4, 1}, red, halfRed},
        {"mirrored", true, {0, 0, 4, 1}, halfRed, red},
        {"clipped", false, {0, 0, 2, 1}, red, grey},
    };
    for (const Case& test : cases) {
        PixelImage picture;
        picture.width = 4;
        picture.height = 1;
        picture.rgba.assign(4 * 4, 0);
        for (size_t pixel = 0; pixel < 4; ++pixel) {
            picture.rgba[pixel * 4] = grey.r;
            picture.rgba[pixel * 4 + 1] = grey.g;
            picture.rgba[pixel * 4 + 2] = grey.b;
            picture.rgba[pixel * 4 + 3] = grey.a;
        }
        BlendCopy(source, {{1, 0, 2, 1}, 1, 0, test.mirrorX, false, red}, test.clip,
                  {picture.rgba.data(), picture.width, picture.height, picture.width * 4});
        EXPECT_EQ(picture.At(0, 0), grey) << test.name;
        EXPECT_EQ(picture.At(1, 0), test.atOne) << test.name;
        EXPECT_EQ(picture.At(2, 0), test.atTwo) << test.name;
        EXPECT_EQ(picture.At(3, 0), grey) << test.name;
    }
}

TEST(PixelBlendTest, AWindowReachingPastItsPictureDrawsNothing) {
    PixelImage source;
    source.width = 1;
    source.height = 1;
    source.rgba = {255, 255, 255, 255};
    PixelImage picture;
    picture.width = 2;
    picture.height = 1;
    picture.rgba.assign(8, 0);
    // The window is 2 texels wide on a source of 1. The copy is refused as a whole: even the texel
    // that exists is not drawn.
    BlendCopy(source, {{0, 0, 2, 1}, 0, 0, false, false, {255, 255, 255, 255}}, {0, 0, 2, 1},
              {picture.rgba.data(), 2, 1, 8});
    EXPECT_EQ(picture.rgba, std::vector<uint8_t>(8, 0));
}

}  // namespace
}  // namespace frontend
