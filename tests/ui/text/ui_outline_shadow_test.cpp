/*
 * Applies UIOutlineShadow and UIShine to graphics on a canvas and inspects the resulting mesh,
 * material values and materials. On an image the outline and shadow are extra copies of the quad
 * placed before the source, while on a text label they are written into the font material and
 * taken back on disable. The shine swaps in a material instance and puts positions into uv1.xy,
 * and the outline marks its copies in uv1.z, so the two must work in either order. Meshes are
 * rebuilt when the draw state is captured, which is why tests capture after a change before they
 * read results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/test_host.h"
#include "engine/text/font_material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "ui/text/ui_outline_shadow.h"
#include "ui/text/ui_shine.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1000, 2000);
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // The alpha of 0.8 becomes 204 in vertex colours, which lets the tests see whether an effect's
    // own alpha is multiplied by that of the graphic.
    GameObject* MakeImage() {
        GameObject* object = GameObject::Create("image");
        object->SetParent(canvas, false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
        object->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.8f});
        return object;
    }

    // Capturing brings the mesh up to date, and the last item drawn is the object under test. At
    // least one graphic must be on the canvas, since back() of an empty list is undefined. The
    // vertices are copied out because the state ends with this function.
    static std::vector<engine::UiVertex> Mesh() {
        const engine::UiDrawState state = engine::UiDrawState::Capture();
        return {state.items().back().mesh.begin(), state.items().back().mesh.end()};
    }

    engine::TestHost host;
    GameObject* canvas = nullptr;
};

TEST_F(EffectTest, OutlineOffsetsComeInRingsOfTheQualitysDirections) {
    struct Case {
        float width;
        float extraLeft;
        OutlineQuality quality;
        size_t count;
        Vector2 first;
        Vector2 last;
    };
    // Each ring holds 8 directions in Normal quality and 4 in Fast, diagonals first, which is why
    // Fast ends on (-2, -2) and Normal on (0, -2). Wider outlines are filled by more rings at even
    // steps: width 7 gives 24 offsets, three rings at 7/3, 14/3 and 7. Width 20 in Fast quality
    // also uses three rings, hence 12. An extra of -2 on the left cancels the width of 2 on that
    // side.
    const std::vector<Case> cases = {
        {2, 0, OutlineQuality::Normal, 8, {2, 2}, {0, -2}},
        {2, 0, OutlineQuality::Fast, 4, {2, 2}, {-2, -2}},
        {7, 0, OutlineQuality::Normal, 24, {7.0f / 3, 7.0f / 3}, {0, -7}},
        {2, -2, OutlineQuality::Normal, 8, {2, 2}, {0, -2}},
        {20, 0, OutlineQuality::Fast, 12, {20.0f / 3, 20.0f / 3}, {-20, -20}},
        {0, 0, OutlineQuality::Normal, 0, {}, {}},
    };
    GameObject* object = MakeImage();
    auto* effect = object->AddComponent<UIOutlineShadow>();
    for (const Case& c : cases) {
        effect->outlineWidth = c.width;
        effect->outlineExtraLeft = c.extraLeft;
        effect->outlineQuality = c.quality;
        // One effect serves all the cases, so it has to be marked as changed and its mesh rebuilt
        // before the offsets belong to this case.
        effect->Refresh();
        (void)Mesh();
        const auto& offsets = effect->outlineOffsets();
        ASSERT_EQ(offsets.size(), c.count) << c.width;
        // With no outline there is nothing to compare, and front() or back() on the empty list
        // would be undefined.
        if (c.count == 0) continue;
        EXPECT_NEAR(offsets.front().x, c.first.x, 1e-5f);
        EXPECT_NEAR(offsets.front().y, c.first.y, 1e-5f);
        EXPECT_NEAR(offsets.back().x, c.last.x, 1e-5f);
        EXPECT_NEAR(offsets.back().y, c.last.y, 1e-5f);
        if (c.extraLeft < 0) {
            // (-1, 1), (-1, -1) and (-1, 0): nothing to the left, the other sides keep their width.
            EXPECT_EQ(offsets[2], (Vector2{0, 2}));
            EXPECT_EQ(offsets[3], (Vector2{0, -2}));
            EXPECT_EQ(offsets[5], (Vector2{0, 0}));
            EXPECT_EQ(offsets[4], (Vector2{2, 0}));
        }
    }
}

TEST_F(EffectTest, ShadowCopiesComeFirstThenTheOutlineThenTheSource) {
    GameObject* object = MakeImage();
    auto* effect = object->AddComponent<UIOutlineShadow>();
    effect->outlineQuality = OutlineQuality::Fast;
    effect->outlineColor = {0, 0, 1, 0.5f};
    const auto mesh = Mesh();
    // Shadow, shadow around each of 4 outline offsets, 4 outline copies, the source: 6 vertices each.
    ASSERT_EQ(mesh.size(), 6u * (1 + 4 + 4 + 1));
    // Nine copies of 6 vertices precede the source, so it starts at 9 * 6 = 54. It has to be last
    // to be drawn over its own outline and shadow.
    const engine::UiVertex& source = mesh[54];
    EXPECT_EQ(source.position, (engine::Vector3{-50, -20, 0}));
    EXPECT_EQ(source.uv1.z, 0);
    EXPECT_EQ(source.color, (engine::Color32{255, 255, 255, 204}));
    EXPECT_EQ(mesh[0].position, source.position + engine::Vector3(2, -2, 0));
    // Effect colours are multiplied by the source's alpha: 204 * 128 / 255 = 102 in whole numbers.
    // A fading graphic therefore takes its shadow and outline along.
    EXPECT_EQ(mesh[0].color, (engine::Color32{0, 0, 0, 204 * 128 / 255}));
    EXPECT_EQ(mesh[6].position, source.position + engine::Vector3(4, 0, 0));  // shadow + (2, 2)
    // The shadow and its 4 followers take the first 5 * 6 = 30 vertices, so the outline begins
    // here.
    EXPECT_EQ(mesh[30].position, source.position + engine::Vector3(2, 2, 0));
    EXPECT_EQ(mesh[30].color, (engine::Color32{0, 0, 255, 204 * 128 / 255}));
    for (size_t i = 0; i < 54; ++i) EXPECT_EQ(mesh[i].uv1.z, 1) << i;

    // Without the followers the shadow is a single copy: 1 shadow, 4 outline copies and the source
    // make 36 vertices.
    effect->shadowFollowsOutline = false;
    effect->Refresh();
    EXPECT_EQ(Mesh().size(), 6u * (1 + 4 + 1));
    effect->SetEnabled(false);
    EXPECT_EQ(Mesh().size(), 6u);
}

TEST_F(EffectTest, ALabelsOwnOutlineAndUnderlayComeBackExactly) {
    ASSERT_NE(engine::Font::Default(), nullptr);
    GameObject* object = GameObject::Create("label");
    object->SetParent(canvas, false);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
    auto* label = object->AddComponent<engine::Text>();
    label->SetText("Hi");
    namespace fm = engine::font_material;
    // The reference is kept through the whole test, because the effect writes into this very
    // material instead of replacing it.
    engine::Material& own = *label->fontMaterial();
    // The underlay starts switched on and the outline switched off, so restoring must keep one
    // keyword and remove the other.
    own.EnableKeyword(fm::kUnderlayOn);
    own.SetFloat(fm::kOutlineWidth, 0.05f);
    own.SetColor(fm::kOutlineColor, {0.1f, 0.2f, 0.3f, 1});
    own.SetColor(fm::kUnderlayColor, {0.4f, 0.5f, 0.6f, 0.7f});
    own.SetFloat(fm::kUnderlayOffsetX, 0.3f);
    own.SetFloat(fm::kUnderlayOffsetY, -0.1f);
    own.SetFloat(fm::kUnderlayDilate, 0.2f);
    own.SetFloat(fm::kUnderlaySoftness, 0.15f);
    // A full copy taken before the effect exists; the padding is read after a capture, when the
    // mesh has been built with these values.
    const engine::Material before(own);
    (void)engine::UiDrawState::Capture();
    const float padding = label->meshPadding();

    auto* effect = object->AddComponent<UIOutlineShadow>();
    EXPECT_TRUE(own.IsKeywordEnabled(fm::kOutlineOn));
    EXPECT_FLOAT_EQ(own.GetFloat(fm::kOutlineWidth), 0.2f);
    EXPECT_FLOAT_EQ(own.GetFloat(fm::kUnderlayOffsetX), 0.5f);
    EXPECT_EQ(own.GetColor(fm::kUnderlayColor), effect->shadowColor);
    (void)engine::UiDrawState::Capture();
    // A wider outline and a farther shadow need larger glyph quads, or their edges would be cut
    // off.
    EXPECT_GT(label->meshPadding(), padding);

    effect->SetEnabled(false);
    // Comparing the complete sets also catches a keyword or value that the effect added and left
    // behind, which comparing single properties would miss.
    EXPECT_EQ(own.keywords(), before.keywords());
    EXPECT_EQ(own.values(), before.values());
    (void)engine::UiDrawState::Capture();
    EXPECT_FLOAT_EQ(label->meshPadding(), padding);
    EXPECT_FALSE(effect->snapshotTaken());
}

TEST_F(EffectTest, AShineWithoutLoopSweepsOnceAndRestsAtZeroThenGivesTheMaterialBack) {
    engine::Shader::Register(
        std::make_shared<const engine::Shader>(UIShine::kShaderName, std::vector<std::string>{}));
    GameObject* object = MakeImage();
    auto mine = std::make_shared<const engine::Material>("mine", "");
    object->GetComponent<engine::Image>()->SetMaterial(mine);
    auto* shine = object->AddComponent<UIShine>();
    shine->loop = false;
    shine->startDelay = 0.2f;
    shine->duration = 0.5f;
    // The shine already started when it was added, so it is switched off and on again to begin
    // anew with the delay and duration set above.
    shine->SetEnabled(false);
    shine->SetEnabled(true);
    ASSERT_NE(shine->material(), nullptr);
    EXPECT_EQ(shine->material()->name(), "UIShine (Instance)");
    EXPECT_EQ(shine->material()->GetVector("_ShineSize"), (engine::Vector4{100, 40, 0, 0}));
    // The shader reads positions from the second set of texture coordinates, and the canvas must
    // be told to pass that set on.
    EXPECT_TRUE(canvas->GetComponent<engine::Canvas>()->passesTexCoord1());
    EXPECT_EQ(engine::UiDrawState::Capture().items().back().material, shine->material().get());
    float highest = 0;
    int frames = 0;
    // The frame count grows only while the shine plays, so it ends as the number of steps taken:
    // 0.2 s + 0.5 s at 60 per second is 42, give or take 2.
    while (shine->IsPlaying() && frames++ < 120) {
        host.Step();
        highest = std::max(highest, shine->material()->GetFloat("_ShineProgress"));
    }
    EXPECT_FALSE(shine->IsPlaying());
    EXPECT_NEAR(frames, 60 * 0.7f, 2);
    EXPECT_GT(highest, 0.9f);
    EXPECT_FLOAT_EQ(shine->material()->GetFloat("_ShineProgress"), 0);
    // The size in the material follows the rectangle at the next capture, without the shine being
    // restarted.
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({50, 40});
    (void)engine::UiDrawState::Capture();
    EXPECT_EQ(shine->material()->GetVector("_ShineSize"), (engine::Vector4{50, 40, 0, 0}));

    shine->SetEnabled(false);
    EXPECT_EQ(object->GetComponent<engine::Image>()->assignedMaterial(), mine);
    EXPECT_EQ(shine->material(), nullptr);
}

TEST_F(EffectTest, AClonedShineMakesItsOwnMaterialAndGivesBackTheGraphicsOwn) {
    engine::Shader::Register(
        std::make_shared<const engine::Shader>(UIShine::kShaderName, std::vector<std::string>{}));
    GameObject* object = MakeImage();
    auto mine = std::make_shared<const engine::Material>("mine", "");
    object->GetComponent<engine::Image>()->SetMaterial(mine);
    auto* shine = object->AddComponent<UIShine>();
    // At this moment the image is showing the original's shine material, not its own. The clone
    // must still end up with "mine" when its shine is disabled, and must not mistake the borrowed
    // instance for the graphic's material.
    GameObject* clone = engine::Instantiate(*object, canvas->transform());
    auto* clonedShine = clone->GetComponent<UIShine>();
    ASSERT_NE(clonedShine, nullptr);
    ASSERT_NE(clonedShine->material(), nullptr);
    EXPECT_NE(clonedShine->material(), shine->material());
    clonedShine->SetEnabled(false);
    EXPECT_EQ(clone->GetComponent<engine::Image>()->assignedMaterial(), mine);
    EXPECT_FALSE(shine->material()->IsDestroyed());
}

TEST_F(EffectTest, OutlineCopiesKeepTheirMarkUnderTheShineInEitherOrder) {
    engine::Shader::Register(
        std::make_shared<const engine::Shader>(UIShine::kShaderName, std::vector<std::string>{}));
    // The order in which the components are added decides which of them changes the mesh first.
    for (const bool shineFirst : {true, false}) {
        GameObject* object = MakeImage();
        if (shineFirst) object->AddComponent<UIShine>();
        auto* outline = object->AddComponent<UIOutlineShadow>();
        outline->shadowEnabled = false;
        outline->outlineQuality = OutlineQuality::Fast;
        if (!shineFirst) object->AddComponent<UIShine>();
        const auto mesh = Mesh();
        // Four outline copies and the source, 5 * 6 = 30 vertices, with the source starting at 24.
        ASSERT_EQ(mesh.size(), 30u);
        for (size_t i = 0; i < mesh.size(); ++i) {
            EXPECT_EQ(mesh[i].uv1.z, i < 24 ? 1 : 0) << i;
            EXPECT_EQ(mesh[i].uv1.w, 0);
        }
        // The source's bottom-left sits at (-50, -20) from the centre; its copy at (2, 2) from that.
        EXPECT_EQ((Vector2{mesh[24].uv1}), (Vector2{-50, -20}));
        // Shine first: copies keep the source's uv1.xy; shine last: each vertex gets its own position.
        EXPECT_EQ((Vector2{mesh[0].uv1}), (shineFirst ? Vector2(-50, -20) : Vector2(-48, -18)));
        // Removed at once rather than at a later frame, so the next round starts with an empty
        // canvas.
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace game
