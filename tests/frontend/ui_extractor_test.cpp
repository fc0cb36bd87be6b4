/*
 * Tests how a scene of UI objects becomes a draw list and then pixels. Most tests build a small
 * scene with the helpers, call the fixture's DrawUi and count pixels of a colour inside and
 * outside an expected rectangle. Scene sizes are in screen units of a 1000 x 2000 screen, while
 * pictures are half that size, so expected values are halved. The glyph tests read the draw list
 * that DrawUi leaves behind instead of its picture. The last two tests check the outline offsets
 * and the fill polygons as plain geometry, without a scene.
 */
#include "frontend/ui_extractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/font_material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_scene.h"
#include "frontend/icon_fixture.h"
#include "frontend/picture_probe.h"
#include "frontend/text_outline.h"

namespace frontend {
namespace {

using engine::testing::UIBuilder;
using testing::CountPixels;
using testing::Near;

constexpr int kWidth = 500;  // the 1000 x 2000 screen at half size
constexpr int kHeight = 1000;
// What a pixel shows when nothing is drawn on it; tests compare against it with tolerance 0 to
// prove that a place stayed empty.
const engine::Color32 kBackdropBlack{0, 0, 0, 255};

// Scales 0..255 channels to 0..1, so 51 becomes 0.2. Alpha is always 1 whatever color.a holds; a
// test that needs transparency sets the component's colour itself.
engine::Vector4 Rgb(engine::Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f};
}

// A centred image of that size and colour under parent.
engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Color32 color) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetParent(parent, false);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<engine::Image>()->SetColor(Rgb(color));
    return object;
}

// A rectangle of the screen (centred, in screen pixels) as picture pixels.
PixelRect Centered(engine::Vector2 size) {
    // Halves the size for the half-size picture and centres it: {400, 160} becomes 200 x 80 pixels
    // at x 150, y 460. The casts and integer divisions round down, so sizes divisible by four keep
    // the rectangle exact.
    const int width = static_cast<int>(size.x) / 2;
    const int height = static_cast<int>(size.y) / 2;
    return {(kWidth - width) / 2, (kHeight - height) / 2, width, height};
}

// A band along the left tenth of its rectangle, and nothing elsewhere.
class LeftBand final : public engine::MeshGraphic {
protected:
    void OnPopulateMesh(engine::UiVertexHelper& vh) const override {
        const engine::Rect r = GetPixelAdjustedRect();
        const engine::Color32 c = engine::Color32::From(color());
        // The corners go round the band in order, so the two triangles below share the diagonal
        // from vertex 0 to vertex 2 and cover the band once. An overlap would blend a
        // half-transparent colour twice.
        for (const engine::Vector2 uv : {engine::Vector2{0, 0}, {0, 1}, {0.1f, 1}, {0.1f, 0}})
            vh.AddVert({r.x + r.width * uv.x, r.y + r.height * uv.y, 0}, c, uv);
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(0, 2, 3);
    }
};

class UiExtractorTest : public ::testing::Test {
protected:
    // Clears the list first, so every call shows the scene as it is now and nothing of the
    // previous frame. The list is laid out in screen units, and Draw scales it to the picture.
    // Finish has to come after Extract and before Draw. The filled list stays in the fixture
    // afterwards, where GlyphsOf can read it.
    PixelImage DrawUi() {
        list.Clear(engine::Screen::size());
        extractor.Extract(list);
        list.Finish();
        return testing::Draw(list, textures, kWidth, kHeight);
    }

    // Members are built in the order of declaration and destroyed in reverse: the host comes
    // before everything else, the atlas after the art, icon set and textures it is given, and the
    // extractor after the textures and the atlas. Moving a line can hand a constructor an object
    // that does not exist yet.
    engine::TestHost host;
    UIBuilder ui;
    IconArt art =
        testing::TestIconArt(R"("icons/coin_pile": {"icon": "dot", "tint": "#FF0000", "size": "ui"})");
    IconSet iconSet = testing::TestIconSet();
    TextureStore textures;
    IconAtlas icons{art, iconSet, textures};
    UiExtractor extractor{textures, icons};
    DrawList list;
};

TEST_F(UiExtractorTest, AButtonsLabelDrawsInsideTheButtonAndNowhereElse) {
    const engine::Color32 face{20, 40, 160, 255};
    engine::GameObject* button = MakeBox("button", UIBuilder::MakeCanvas("canvas", 0), {400, 160}, face);
    engine::GameObject* label = engine::GameObject::Create("label");
    label->SetParent(button, false);
    UIBuilder::Stretch(*label->AddComponent<engine::RectTransform>());
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("START");
    text->SetFontSize(80);

    const PixelImage picture = DrawUi();
    // The button's face has red 20 and green 40, far below 200, so only the text can count as
    // white.
    const auto white = [](engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const PixelRect rect = Centered({400, 160});
    EXPECT_GT(CountPixels(picture, rect, white), 200);
    // Equal counts for the whole picture and for the button mean that no white pixel lies outside
    // it.
    EXPECT_EQ(CountPixels(picture, {0, 0, kWidth, kHeight}, white), CountPixels(picture, rect, white));
    // The rectangle has 200 x 80 = 16000 pixels, and the face must keep more than 8000 of them, so
    // the label cannot fill the button.
    EXPECT_GT(CountPixels(picture, rect, [&face](engine::Color32 c) { return Near(c, face, 2); }),
              rect.width * rect.height / 2);
}

TEST_F(UiExtractorTest, AMaskClipsItsChildrenToItsRectangle) {
    const engine::Color32 red{230, 20, 20, 255};
    engine::GameObject* mask = engine::GameObject::Create("mask");
    mask->SetParent(UIBuilder::MakeCanvas("canvas", 0), false);
    mask->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 300});
    mask->AddComponent<engine::RectMask2D>();
    // Without the mask this child would cover 400 x 400 = 160000 picture pixels; clipped, it
    // leaves 100 x 150 = 15000.
    MakeBox("big", mask, {800, 800}, red);

    const PixelImage picture = DrawUi();
    const PixelRect rect = Centered({200, 300});
    const auto isRed = [&red](engine::Color32 c) { return Near(c, red, 2); };
    // The first count proves that the mask's rectangle is filled completely, the second that
    // nothing red lies outside it. One alone would miss either a clip that is too tight or one
    // that is too loose.
    EXPECT_EQ(CountPixels(picture, rect, isRed), rect.width * rect.height);
    EXPECT_EQ(CountPixels(picture, {0, 0, kWidth, kHeight}, isRed), rect.width * rect.height);
}

TEST_F(UiExtractorTest, APopupCanvasDrawsOverTheRootScreen) {
    const engine::Color32 screen{40, 120, 40, 255};
    const engine::Color32 popup{200, 180, 30, 255};
    // The popup's canvas is made first: the sorting order, not the hierarchy, puts it on top.
    MakeBox("popup", UIBuilder::MakeCanvas("popups", 10), {300, 300}, popup);
    UIBuilder::MakeImage("root screen", UIBuilder::MakeCanvas("screens", 0))
        ->GetComponent<engine::Image>()
        ->SetColor(Rgb(screen));

    const PixelImage picture = DrawUi();
    EXPECT_TRUE(Near(picture.At(kWidth / 2, kHeight / 2), popup, 2));
    // The popup covers 150 x 150 pixels around the middle, from x 175, so the pixel at (10, 10)
    // can only show the screen behind it.
    EXPECT_TRUE(Near(picture.At(10, 10), screen, 2));
}

TEST_F(UiExtractorTest, CanvasGroupAlphaMultipliesDownTheTreeAndZeroDrawsNothing) {
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* outer = MakeBox("outer", canvas, {1000, 2000}, {255, 255, 255, 255});
    outer->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});  // only its children show
    outer->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::GameObject* inner = MakeBox("inner", outer, {400, 400}, {255, 255, 255, 255});
    // The inner group lies below the outer one, so its image is drawn with 0.5 * 0.5 = 0.25 alpha,
    // and 255 * 0.25 gives about 64 over black.
    inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);

    PixelImage picture = DrawUi();
    const engine::Color32 quarter = picture.At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(quarter.r, 64, 3);  // white at a quarter over black
    // Lies inside the outer box but outside the inner one. The outer image has alpha 0 of its own,
    // so black must stay exactly black here.
    EXPECT_TRUE(Near(picture.At(10, 10), kBackdropBlack, 0));

    // A zero at the top has to hide the whole subtree although the inner group still holds 0.5.
    outer->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    picture = DrawUi();
    EXPECT_EQ(CountPixels(picture, {0, 0, kWidth, kHeight},
                          [](engine::Color32 c) { return !Near(c, kBackdropBlack, 0); }),
              0);
}

TEST_F(UiExtractorTest, AGraphicThatBuildsItsOwnMeshDrawsOnlyItsTrianglesInItsTint) {
    engine::GameObject* band = engine::GameObject::Create("band");
    band->SetParent(UIBuilder::MakeCanvas("canvas", 0), false);
    UIBuilder::Stretch(*band->AddComponent<engine::RectTransform>());
    band->AddComponent<LeftBand>()->SetColor({0, 0, 1, 0.5f});

    const PixelImage picture = DrawUi();
    const PixelRect left{0, 0, kWidth / 10, kHeight};
    // Half of 255 is about 128, and the range leaves a few steps for rounding. A pixel covered by
    // both triangles would reach about 191 and fall outside it.
    const auto halfBlue = [](engine::Color32 c) { return c.r == 0 && c.g == 0 && c.b > 120 && c.b < 136; };
    // The band is a tenth of the width, 50 x 1000 = 50000 pixels, and each of them must be tinted.
    // The second count shows that the rest of the graphic's rectangle stays empty.
    EXPECT_EQ(CountPixels(picture, left, halfBlue), left.width * left.height);
    EXPECT_EQ(CountPixels(picture, {0, 0, kWidth, kHeight}, halfBlue), left.width * left.height);
}

// An image whose sprite has no picture draws its icon art, tinted; one whose sprite has no art either is a
// plain rectangle of its colour (warned once): a sprite's name is never drawn.
TEST_F(UiExtractorTest, AnImageWithoutAPictureDrawsItsIconArtElseAPlainRectangleAndNeverItsName) {
    // Starts before the first DrawUi, so the warning of the first frame is among the captured
    // lines.
    engine::LogCapture log;
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* icon = MakeBox("icon", canvas, {300, 100}, {255, 255, 255, 255});
    icon->GetComponent<engine::Image>()->SetSprite("icons/coin_pile");
    const engine::Color32 green{40, 200, 40, 255};
    engine::GameObject* plain = MakeBox("plain", canvas, {300, 100}, green);
    plain->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 400});
    plain->GetComponent<engine::Image>()->SetSprite("icons/no_art_for_this");

    // Two frames of the same scene: the pictures must agree with the same expectations, and the
    // warning counted after the loop must not come again with the second frame.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelImage picture = DrawUi();
        const PixelRect rect = Centered({300, 100});
        const auto red = [](engine::Color32 c) { return Near(c, {255, 0, 0, 255}, 8); };
        // The dot is the middle half of the icon, stretched over the image.
        EXPECT_NEAR(CountPixels(picture, rect, red), rect.width * rect.height / 4, rect.width + rect.height);
        EXPECT_TRUE(Near(picture.At(rect.x + 2, rect.y + 2), kBackdropBlack, 0)) << "the icon's clear margin";
        // The image sits 400 units up the screen, which is 200 picture rows. Picture rows count
        // downwards, so the offset is subtracted: y 475 becomes 275.
        const PixelRect plainRect{rect.x, rect.y - 200, rect.width, rect.height};
        // Demands all 7500 pixels in the plain colour, so a single stroke of writing would fail
        // the test.
        EXPECT_EQ(CountPixels(picture, plainRect, [&green](engine::Color32 c) { return Near(c, green, 2); }),
                  plainRect.width * plainRect.height)
            << "no name written across it";
    }
    const std::vector<engine::LogLine> lines = log.Lines();
    // Exactly one line may name the sprite: none would mean a silent fallback, two a warning for
    // each frame.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("icons/no_art_for_this") != std::string::npos;
                            }),
              1);
}

TEST_F(UiExtractorTest, ACanvasRenderedThroughACameraFillsTheCamerasPixelRectangle) {
    const engine::Color32 green{30, 200, 60, 255};
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // Screen coordinates start at the bottom, picture rows at the top, so this lower half is
    // expected in picture rows 500 to 999.
    camera->SetPixelRect({0, 0, 1000, 1000});  // the lower half of the screen
    engine::GameObject* canvas = UIBuilder::MakeCanvas("world canvas", 0);
    canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::CanvasRenderMode::Camera);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    engine::GameObject* mask = UIBuilder::MakeImage("mask", canvas);
    // Alpha 0 keeps the mask's own image out of the picture, so the green comes from its child
    // alone.
    mask->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // The clip rectangle has to go through the camera's rectangle just as the child's corners do.
    // If only one of them were mapped, part of the green would be cut away or drawn in the upper
    // half.
    mask->AddComponent<engine::RectMask2D>();
    UIBuilder::MakeImage("fill", mask)->GetComponent<engine::Image>()->SetColor(Rgb(green));

    const PixelImage picture = DrawUi();
    const auto isGreen = [&green](engine::Color32 c) { return Near(c, green, 2); };
    EXPECT_EQ(CountPixels(picture, {0, kHeight / 2, kWidth, kHeight / 2}, isGreen), kWidth * kHeight / 2);
    EXPECT_EQ(CountPixels(picture, {0, 0, kWidth, kHeight / 2}, isGreen), 0);
}

// Each glyph quad of the list with its output-pixel size and its texture's pixels, at half size.
struct DrawnGlyph {
    // The smallest x and y of the quad's corners.
    engine::Vector2 low{0.0f};
    engine::Vector2 size{0.0f};
    // Extent of the quad's uv range in atlas pixels. When it equals size, one atlas pixel lands on
    // one output pixel and the glyph is not scaled.
    engine::Vector2 texels{0.0f};
    TextureId texture = kNoTexture;
};
// Rebuilds the glyph quads from the raw index list, in drawing order. For a turned quad low and
// size describe the upright box around it, which is larger than the glyph itself.
std::vector<DrawnGlyph> GlyphsOf(const DrawList& list, const TextureStore& textures) {
    std::vector<DrawnGlyph> glyphs;
    for (const DrawCommand& command : list.commands()) {
        // Boxes and icons share the list with the text; only commands that draw from a glyph atlas
        // hold glyph quads.
        if (!textures.IsGlyphAtlas(command.texture)) continue;
        const PixelImage& image = textures.Find(command.texture)->image;
        const engine::Vector2 texture{static_cast<float>(image.width), static_cast<float>(image.height)};
        // A quad is two triangles, six indices. The i + 5 bound keeps a full group of six inside
        // the command's own range.
        for (uint32_t i = command.firstIndex; i + 5 < command.firstIndex + command.indexCount; i += 6) {
            // The extreme starting values lose against the first vertex, so the minimum and
            // maximum come from the quad's own corners.
            engine::Vector2 low{1e9f}, high{-1e9f}, uvLow{1e9f}, uvHigh{-1e9f};
            for (uint32_t k = i; k < i + 6; ++k) {
                const DrawVertex& vertex = list.vertices()[list.indices()[k]];
                low = glm::min(low, vertex.position * 0.5f);
                high = glm::max(high, vertex.position * 0.5f);
                uvLow = glm::min(uvLow, vertex.uv);
                uvHigh = glm::max(uvHigh, vertex.uv);
            }
            // A uv range of 0.125 in an atlas 256 pixels wide gives 32 texels.
            glyphs.push_back({low, high - low, (uvHigh - uvLow) * texture, command.texture});
        }
    }
    return glyphs;
}

TEST_F(UiExtractorTest, UprightTextIsItsSizesOwnPixelsOnWholeOutputPixelsAndTurnedTextIsScaled) {
    // Matches the half-size picture: the extractor has to know the final pixel size to choose
    // glyphs drawn for it.
    extractor.SetOutputScale(0.5f);
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    const auto makeLabel = [canvas](const std::string& name, engine::Vector2 at) {
        engine::GameObject* label = engine::GameObject::Create(name);
        label->SetParent(canvas, false);
        auto* rect = label->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({600, 120});
        rect->SetAnchoredPosition(at);
        auto* text = label->AddComponent<engine::Text>();
        text->SetText("Pet slot 2");
        text->SetFontSize(31);  // 15.5 output pixels: drawn at 16
        return label;
    };
    makeLabel("upright", {0, 300});
    (void)DrawUi();
    const std::vector<DrawnGlyph> upright = GlyphsOf(list, textures);
    // "Pet slot 2" has ten characters, two of them spaces, which leaves eight quads.
    ASSERT_EQ(upright.size(), 8u);  // the spaces have no ink
    for (const DrawnGlyph& glyph : upright) {
        // The corner lies on a whole pixel, and the next checks demand one atlas pixel per output
        // pixel. Together they mean that no glyph is resampled.
        EXPECT_NEAR(glyph.low.x, std::round(glyph.low.x), 1e-3f);
        EXPECT_NEAR(glyph.low.y, std::round(glyph.low.y), 1e-3f);
        EXPECT_NEAR(glyph.size.x, glyph.texels.x, 1e-2f);
        EXPECT_NEAR(glyph.size.y, glyph.texels.y, 1e-2f);
    }

    makeLabel("turned", {0, -300})
        ->transform()
        ->SetLocalRotation(engine::VectorMath::AngleAxis(30.0f, engine::Vector3{0, 0, 1}));
    (void)DrawUi();
    const std::vector<DrawnGlyph> both = GlyphsOf(list, textures);
    ASSERT_EQ(both.size(), 16u);
    // The upright label comes first in the list and the turned one last, so front and back each
    // stand for one label. They must draw from different atlases.
    EXPECT_NE(both.front().texture, both.back().texture);
    // Turning makes the surrounding box, and so size.y, larger. The glyph's texels still exceed it
    // by half, so its source is clearly larger than what is drawn.
    EXPECT_GT(both.back().texels.y, both.back().size.y * 1.5f);  // the layout atlas's larger glyphs, scaled
}

// A white "HI" over a blue box in the middle of the screen, 80 units high.
engine::Text* MakeWhiteLabelOnBlue(const std::string& name) {
    engine::GameObject* box =
        MakeBox(name, UIBuilder::MakeCanvas("canvas", 0), {600, 200}, {20, 40, 160, 255});
    engine::GameObject* label = engine::GameObject::Create(name + " label");
    label->SetParent(box, false);
    UIBuilder::Stretch(*label->AddComponent<engine::RectTransform>());
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("HI");
    text->SetFontSize(80);
    text->SetAlignment(engine::TextAlignment::MiddleCenter);
    return text;
}

TEST_F(UiExtractorTest, AnOutlinedLabelDrawsItsOutlineAroundItsGlyphsUnderTheirFaces) {
    extractor.SetOutputScale(0.5f);
    engine::Text* text = MakeWhiteLabelOnBlue("box");
    const auto white = [](engine::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    // Accepts antialiased outline pixels too, as long as the red clearly outweighs the blue of the
    // box below.
    const auto red = [](engine::Color32 c) { return c.r > 150 && c.g < 80 && c.b < 80; };
    const auto blue = [](engine::Color32 c) { return Near(c, {20, 40, 160, 255}, 2); };
    // The baseline without an outline has to be drawn before SetOutline; the loops below compare
    // the two pictures pixel by pixel.
    const PixelImage plain = DrawUi();
    const PixelRect everywhere{0, 0, kWidth, kHeight};
    EXPECT_EQ(CountPixels(plain, everywhere, red), 0) << "no outline without one";

    // 8 units: 8 screen pixels, 4 in this half-size picture.
    engine::font_material::SetOutline(*text->fontMaterial(), {0.9f, 0, 0, 1}, 8, 80);
    const PixelImage outlined = DrawUi();
    EXPECT_GT(CountPixels(outlined, everywhere, red), 200);
    constexpr int kReach = 5;  // the outline's 4 pixels and an antialiased one
    int strayRed = 0;
    int coveredFaces = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A pixel that was white and no longer is means that the outline was drawn over a
            // glyph's face.
            if (white(plain.At(x, y)) && !white(outlined.At(x, y))) ++coveredFaces;
            if (!red(outlined.At(x, y))) continue;
            const PixelRect near{x - kReach, y - kReach, 2 * kReach + 1, 2 * kReach + 1};
            // Looks at the 11 x 11 pixels around a red one in the plain picture. If all of them
            // are the box's blue, no glyph was near enough to own that red.
            if (CountPixels(plain, near, [&](engine::Color32 c) { return !blue(c); }) == 0) ++strayRed;
        }
    }
    EXPECT_EQ(strayRed, 0) << "the outline keeps to the glyphs";
    EXPECT_EQ(coveredFaces, 0) << "the faces are drawn over it";
}

TEST_F(UiExtractorTest, AnOutlinedLabelDrawnScaledShowsOnlyItsOwnGlyphsOfTheAtlas) {
    extractor.SetOutputScale(0.5f);
    engine::Text* text = MakeWhiteLabelOnBlue("box");
    // Turned text takes its glyphs from the shared atlas at another scale, where a quad that is
    // too wide would bring in pieces of the neighbouring glyphs.
    text->transform()->SetLocalRotation(engine::VectorMath::AngleAxis(30.0f, engine::Vector3{0, 0, 1}));
    (void)DrawUi();
    const std::vector<DrawnGlyph> plain = GlyphsOf(list, textures);
    ASSERT_EQ(plain.size(), 2u);

    // The outline pads the label's quads; the glyphs it draws are cut back to their own atlas rectangles.
    engine::font_material::SetOutline(*text->fontMaterial(), {0.9f, 0, 0, 1}, 8, 80);
    (void)DrawUi();
    const std::vector<DrawnGlyph> outlined = GlyphsOf(list, textures);
    // Each glyph is drawn once per offset and once as its face. 8 units are 4 output pixels at
    // half scale, hence OutlineOffsets(4).
    ASSERT_EQ(outlined.size(), plain.size() * (1 + OutlineOffsets(4).size()));
    for (size_t i = 0; i < plain.size(); ++i) {
        // The faces are the last quads of the list, since they lie over all the outline copies:
        // with two glyphs, the final two entries.
        const DrawnGlyph& face = outlined[outlined.size() - plain.size() + i];
        EXPECT_NEAR(face.texels.x, plain[i].texels.x, 1e-2f);
        EXPECT_NEAR(face.texels.y, plain[i].texels.y, 1e-2f);
        EXPECT_NEAR(face.low.x, plain[i].low.x, 1e-2f);
        EXPECT_NEAR(face.low.y, plain[i].low.y, 1e-2f);
    }
}

TEST(OutlineOffsetsTest, EachWidthStampsADiscAroundTheGlyphWithoutItsCentre) {
    EXPECT_TRUE(OutlineOffsets(0).empty());
    // The eight neighbours of the centre in a 3 x 3 square.
    EXPECT_EQ(OutlineOffsets(1).size(), 8u) << "a one-pixel outline takes the diagonals";
    for (int pixels = 1; pixels <= kMaxOutlinePixels; ++pixels) {
        float farthest = 0;
        for (const engine::Vector2 offset : OutlineOffsets(pixels)) {
            // An offset of zero would draw an outline copy exactly beneath the face, where it adds
            // nothing.
            EXPECT_FALSE(offset.x == 0 && offset.y == 0);
            farthest = std::max(farthest, std::max(std::abs(offset.x), std::abs(offset.y)));
        }
        // The farthest step along either axis equals the width exactly, so the outline is neither
        // thinner nor thicker than asked.
        EXPECT_EQ(farthest, static_cast<float>(pixels));
    }
    // Widths above the maximum give as many offsets as the maximum itself instead of growing
    // further.
    EXPECT_EQ(OutlineOffsets(kMaxOutlinePixels + 3).size(), OutlineOffsets(kMaxOutlinePixels).size());
}

// Twice the polygon's signed area (positive counter-clockwise).
float DoubleArea(const std::array<engine::Vector2, 8>& polygon, size_t count) {
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const engine::Vector2 a = polygon[i];
        const engine::Vector2 b = polygon[(i + 1) % count];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The polygons lie in the unit square with y pointing up, so the filled share equals the area.
// Radial360 from origin 0 starts at the bottom middle: a clockwise quarter covers the lower left,
// around (0.2, 0.1), and a counter-clockwise one the lower right, around (0.8, 0.1).
TEST(FillPolygonTest, EachMethodCoversItsShareOnTheSideItStartsFrom) {
    struct Case {
        engine::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // Area alone cannot tell the left quarter from the right one, so each case also names a
        // covered point.
        float area;
        engine::Vector2 covered;  // a point inside the covered part
    };
    using M = engine::FillMethod;
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}},
        {M::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}},
        {M::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.9f}},
        {M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.1f}},
        {M::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.1f}},
        {M::Radial360, 2, true, 0.5f, 0.5f, {0.9f, 0.5f}},
        {M::Radial180, 0, true, 0.5f, 0.5f, {0.1f, 0.5f}},
        {M::Radial90, 0, true, 0.5f, 0.5f, {0.1f, 0.9f}},
        {M::Radial90, 2, false, 0.5f, 0.5f, {0.1f, 0.9f}},
        {M::Radial360, 1, true, 1.0f, 1.0f, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        std::array<engine::Vector2, 8> polygon;
        const size_t count = FillPolygon(c.method, c.origin, c.clockwise, c.amount, polygon);
        // Fewer than three corners enclose no area, and the edge checks below would have nothing
        // to test.
        ASSERT_GE(count, 3u) << static_cast<int>(c.method) << " origin " << c.origin;
        // The absolute value accepts either winding; the halving turns the doubled area into the
        // area.
        EXPECT_NEAR(std::abs(DoubleArea(polygon, count)) / 2, c.area, 1e-4f)
            << static_cast<int>(c.method) << " origin " << c.origin << " clockwise " << c.clockwise;
        // The covered point lies on the inner side of every edge.
        const float winding = DoubleArea(polygon, count) > 0 ? 1.0f : -1.0f;
        for (size_t i = 0; i < count; ++i) {
            const engine::Vector2 a = polygon[i];
            const engine::Vector2 b = polygon[(i + 1) % count];
            // Positive when the point lies left of the edge from a to b. For the edge (0, 0) to
            // (0.25, 0) and the point (0.1, 0.5) it is 0.25 * 0.5 = 0.125.
            const float side = (b.x - a.x) * (c.covered.y - a.y) - (b.y - a.y) * (c.covered.x - a.x);
            // Multiplying by winding makes the inner side positive for both directions. The small
            // negative limit lets a point lie on an edge or corner despite rounding.
            EXPECT_GE(side * winding, -1e-6f)
                << static_cast<int>(c.method) << " origin " << c.origin << " edge " << i;
        }
    }
    std::array<engine::Vector2, 8> polygon;
    // An amount of zero yields no corners at all rather than a polygon without area.
    EXPECT_EQ(FillPolygon(M::Radial360, 0, true, 0.0f, polygon), 0u);
}

}  // namespace
}  // namespace frontend
