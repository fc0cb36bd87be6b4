/*
 * Follows an icon from its art entry to the texels drawn for it. IconArt parses the entries,
 * IconSet supplies each icon as SVG text, and IconAtlas bakes the icons into textures held by a
 * TextureStore and hands out IconFrames with windows in texture coordinates. The tests sample
 * those windows through Between and TexelAt, so they do not depend on where in the atlas an icon
 * was placed. Log captures check what is reported for bad entries and unknown ids, and
 * DilateCoverage is tested on its own.
 */
#include "frontend/icon_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "frontend/icon_fixture.h"

namespace frontend {
namespace {

// The atlas texel at texture coordinate uv.
engine::Color32 TexelAt(const Texture& texture, engine::Vector2 uv) {
    // Truncation picks the texel that contains the coordinate: 0.5 of 64 texels is index 32. A
    // coordinate of 1.0 would give 64, one past the end, and is clamped to 63.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texture.image.width)), 0,
                             texture.image.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texture.image.height)), 0,
                             texture.image.height - 1);
    return texture.image.At(x, y);
}

// Fractions of a window, taken per axis: halfway between 0.2 and 0.6 is 0.4.
engine::Vector2 Between(engine::Vector2 low, engine::Vector2 high, float x, float y) {
    return {low.x + (high.x - low.x) * x, low.y + (high.y - low.y) * y};
}

TEST(IconArtTest, WellFormedEntriesStandAndMalformedOnesAreLoggedAndLeftOut) {
    // Must exist before the art is parsed, since the malformed entries are logged during loading.
    engine::LogCapture log;
    const IconArt art = testing::TestIconArt(R"(
        "Hero_A": {"icon": "block", "tint": "#FF8000", "size": "hero", "outline": "#FFFFFF", "heading": 45},
        "NoTint": {"icon": "block", "size": "hero"},
        "BadTint": {"icon": "block", "tint": "orange", "size": "hero"},
        "NoSuchClass": {"icon": "block", "tint": "#FF8000", "size": "giant"},
        "NoIcon": {"tint": "#FF8000", "size": "hero"},
        "BadHeading": {"icon": "block", "tint": "#FF8000", "size": "hero", "heading": "up"}
    )");
    const IconArtEntry* hero = art.Find("Hero_A");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->icon, "block");
    // Six hex digits carry no alpha, so the colour comes out opaque: FF, 80, 00 become 255, 128, 0
    // with alpha 255.
    EXPECT_EQ(hero->tint, (engine::Color32{255, 128, 0, 255}));
    EXPECT_EQ(hero->outline, (engine::Color32{255, 255, 255, 255}));
    EXPECT_FLOAT_EQ(hero->headingDegrees, 45.0f);
    // Each of these breaks one field in its own way. The error has to name the entry's id, so that
    // it can be found in the file.
    for (const char* bad : {"NoTint", "BadTint", "NoSuchClass", "NoIcon", "BadHeading"}) {
        EXPECT_EQ(art.Find(bad), nullptr) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad)) << bad;
    }
    // No entry above uses this class; the size classes come with the test art itself.
    ASSERT_NE(art.FindSizeClass("boss"), nullptr);
    EXPECT_EQ(art.FindSizeClass("boss")->pixels, 48);
}

TEST(IconSetTest, AnIconIsAWhiteSvgAndAnAliasNamesItsParent) {
    const IconSet set = testing::TestIconSet();
    EXPECT_TRUE(set.Contains("block"));
    EXPECT_TRUE(set.Contains("square")) << "an alias";
    EXPECT_FALSE(set.Contains("missing"));
    const std::optional<std::string> svg = set.Svg("square");
    ASSERT_TRUE(svg.has_value());
    EXPECT_NE(svg->find("viewBox=\"0 0 64 64\""), std::string::npos);
    // The art must be plain white because colour is kept apart in the frame's tint, which lets ids
    // of different colours share one picture.
    EXPECT_NE(svg->find("#ffffff"), std::string::npos);
    EXPECT_EQ(svg->find("currentColor"), std::string::npos);
}

// Each icon is rasterised into its size class's atlas: its square covered where the art is, its outline
// reaching past the art into the margin; an id without art, or naming an icon the set lacks, is the
// placeholder and warns once however often it is asked for.
// Each icon is baked at its class's side and smaller ones, so a body is drawn from a picture of its size.
TEST(IconAtlasTest, AnIconIsBakedAtSmallerSidesAndTheNearestSideIsChosen) {
    const IconArt art =
        testing::TestIconArt(R"("Hero_A": {"icon": "dot", "tint": "#FF8000", "size": "hero"})");
    TextureStore textures;
    // The atlas puts its textures into this store, and frames and steps refer to them by a handle
    // to look up there.
    IconAtlas atlas(art, testing::TestIconSet(), textures);
    const IconFrame* hero = atlas.Find("Hero_A");
    ASSERT_NE(hero, nullptr);
    ASSERT_GT(hero->steps.size(), 3u);
    // The steps run from the class's full side downwards, and the frame's own texture is that of
    // the first step.
    EXPECT_EQ(hero->steps.front().pixels, art.FindSizeClass("hero")->pixels);
    EXPECT_EQ(hero->steps.front().texture, hero->texture);
    for (size_t i = 0; i < hero->steps.size(); ++i) {
        const IconStep& step = hero->steps[i];
        if (i > 0) {
            // Strictly smaller, so no side is baked twice.
            EXPECT_LT(step.pixels, hero->steps[i - 1].pixels);
        }
        EXPECT_GE(step.pixels, IconAtlas::kSmallestSide);
        const Texture* texture = textures.Find(step.texture);
        ASSERT_NE(texture, nullptr);
        // The icon's window is exactly its side in texels, its middle covered by the dot.
        EXPECT_NEAR((step.iconMax.x - step.iconMin.x) * static_cast<float>(texture->image.width),
                    static_cast<float>(step.pixels), 1e-3f);
        EXPECT_EQ(TexelAt(*texture, Between(step.iconMin, step.iconMax, 0.5f, 0.5f)).a, 255) << step.pixels;
        // Compared by address: a request for exactly a baked side must return that very step, not
        // a neighbour.
        EXPECT_EQ(hero->StepFor(static_cast<float>(step.pixels)), &step);
    }
    // Requests beyond either end of the baked range get the largest or the smallest step.
    EXPECT_EQ(hero->StepFor(1000.0f), &hero->steps.front());
    EXPECT_EQ(hero->StepFor(1.0f), &hero->steps.back());
}

TEST(IconAtlasTest, IconsAreRasterisedOnceIntoTheirClassAndUnknownIdsArePlaceholdersWarnedOnce) {
    const IconArt art = testing::TestIconArt(R"(
        "Hero_A": {"icon": "dot", "tint": "#FF8000", "size": "hero"},
        "Enemy_B": {"icon": "block", "tint": "#0080FF", "size": "enemy"},
        "Enemy_C": {"icon": "block", "tint": "#00FFFF", "size": "enemy"},
        "Enemy_Lost": {"icon": "not-in-the-set", "tint": "#00FFFF", "size": "enemy"}
    )");
    const IconSet set = testing::TestIconSet();
    TextureStore textures;
    // Starts before the atlas is built, so that nothing logged during baking is missed.
    engine::LogCapture log;
    IconAtlas atlas(art, set, textures);

    const IconFrame* hero = atlas.Find("Hero_A");
    const IconFrame* b = atlas.Find("Enemy_B");
    const IconFrame* c = atlas.Find("Enemy_C");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(hero->texture, b->texture) << "one atlas per size class";
    EXPECT_EQ(b->texture, c->texture);
    // Both ids name "block" in the same class and share its place in the atlas; only their tints
    // differ.
    EXPECT_EQ(b->iconMin, c->iconMin) << "an icon two ids share is drawn once";
    EXPECT_EQ(c->tint, (engine::Color32{0, 255, 255, 255}));
    EXPECT_FLOAT_EQ(hero->worldHeight, 2.0f);
    // The cell is larger than the icon, which leaves a margin for the outline to grow into.
    EXPECT_GT(hero->cellScale, 1.0f);

    const Texture* heroAtlas = textures.Find(hero->texture);
    ASSERT_NE(heroAtlas, nullptr);
    // The dot covers the middle half of its square, nothing at its edge; the outline grows past it.
    EXPECT_EQ(TexelAt(*heroAtlas, Between(hero->iconMin, hero->iconMax, 0.5f, 0.5f)),
              (engine::Color32{255, 255, 255, 255}));
    // The dot spans 0.25 to 0.75 of the icon's width, so 0.05 lies well outside it.
    EXPECT_EQ(TexelAt(*heroAtlas, Between(hero->iconMin, hero->iconMax, 0.05f, 0.5f)).a, 0);
    const auto outlineAt = [&](float x, float y) {
        return TexelAt(*heroAtlas, Between(hero->outlineMin, hero->outlineMax, x, y)).a;
    };
    EXPECT_EQ(outlineAt(0.5f, 0.5f), 255);
    // Just outside the dot's edge (a quarter of the icon in from its side, inside the cell's margin).
    const float margin = (hero->cellScale - 1.0f) / hero->cellScale / 2.0f;
    const float dotEdge = margin + 0.25f / hero->cellScale;
    // Samples about 0.014 of the window left of the dot's edge, where the art itself covers
    // nothing, so full alpha there can only come from the outline.
    EXPECT_EQ(outlineAt(dotEdge - 0.5f / 36.0f, 0.5f), 255) << "the outline reaches past the art";
    // The outline must also stop before the cell's rim, which stays empty.
    EXPECT_EQ(outlineAt(0.02f, 0.5f), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Hero_A"));
    // Reported although Enemy_Lost itself has not been asked for yet.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not-in-the-set"));

    for (int frame = 0; frame < 3; ++frame) {
        for (const char* unknown : {"Enemy_Unmapped", "Enemy_Lost"}) {
            // An unmapped id has no size class of its own, so the caller names the class whose
            // placeholder it gets.
            const IconFrame* placeholder = atlas.Frame(unknown, "enemy");
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder, atlas.Placeholder("enemy"));
            EXPECT_EQ(placeholder->tint, (engine::Color32{128, 128, 128, 255}));
        }
    }
    const std::vector<engine::LogLine> lines = log.Lines();
    for (const char* unknown : {"Enemy_Unmapped", "Enemy_Lost"}) {
        // Each id was asked for three times above and must have left exactly one line. Only
        // warnings are counted, which leaves out the error about the missing icon.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [unknown](const engine::LogLine& line) {
                                    return line.level == engine::LogLevel::Warning &&
                                           line.text.find(unknown) != std::string::npos;
                                }),
                  1)
            << unknown << " warns once, not once a frame";
    }
}

TEST(IconAtlasTest, DilationGrowsCoverageBySquareReachAndKeepsItWhite) {
    PixelImage image{5, 5, std::vector<uint8_t>(5 * 5 * 4, 0)};
    // Sets the alpha byte of the centre texel (2, 2): (2 * 5 + 2) * 4 + 3 = 51. Its colour bytes
    // stay 0, so the white checked below must come from the dilation.
    image.rgba[(2 * 5 + 2) * 4 + 3] = 200;
    const PixelImage grown = DilateCoverage(image, 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // The reach is a square, so the diagonal neighbours count: 9 texels take the centre's
            // 200 unchanged, and the other 16 stay at 0.
            const bool within = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1;
            EXPECT_EQ(grown.At(x, y).a, within ? 200 : 0) << x << ", " << y;
            // Holds for uncovered texels too, so blending between neighbours at an edge brings in
            // no black.
            EXPECT_EQ(grown.At(x, y).r, 255);
        }
}

}  // namespace
}  // namespace frontend
