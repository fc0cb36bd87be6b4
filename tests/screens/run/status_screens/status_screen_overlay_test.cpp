/*
 * Checks the overlay itself and the frame graphic it draws with, without the logics that normally
 * drive them. Apply sets an intensity at once and FadeTo moves there over time; a fog overlay also
 * renders its fog into a texture that its overlay material samples. The draw record, the shader
 * warm-up record and the screen size are static engine state, so the tests set or reset them
 * before relying on them. The last two tests look at the mesh of the frame graphic.
 */
#include "screens/run/status_screens/status_screen_overlay.h"

#include <gtest/gtest.h>

#include "engine/fx/shader_variant_collection.h"
#include "engine/render/full_screen_draw.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_draw_state.h"
#include "screens/run/status_screens/status_screen_fixture.h"
#include "screens/run/status_screens/status_screen_frame_graphic.h"

namespace game {
namespace {

class StatusScreenOverlayTest : public testing::StatusScreenFixture {
protected:
    // Without a fog shader the overlay is made with none. The new object takes the anchor's
    // sibling index and so pushes the anchor up by one, which puts the overlay directly beneath
    // it.
    StatusScreenOverlay* MakeOverlay(const char* shader, const char* fogShader = nullptr,
                                     int fogDownscale = 4) {
        // The red, green and blue given here come back in the fade test, where the alpha has been
        // replaced by the intensity. The texture name is what the fog material must report as
        // _NoiseTex.
        return StatusScreenOverlay::Create("VFXTestScreen", canvas, anchor->transform()->GetSiblingIndex(),
                                           engine::Shader::Find(shader), {0.2f, 0.4f, 0.6f, 1},
                                           fogShader ? engine::Shader::Find(fogShader) : nullptr, false,
                                           fogDownscale, "noise");
    }
};

TEST_F(StatusScreenOverlayTest, CreateSitsBeneathTheAnchorWithTheGraphicItsShaderCallsFor) {
    StatusScreenOverlay* fog = MakeOverlay("Shaders/PoisonScreen", "Shaders/StatusFog");
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->gameObject()->transform()->GetSiblingIndex() + 1, anchor->transform()->GetSiblingIndex());
    auto* frame = dynamic_cast<StatusScreenFrameGraphic*>(fog->graphic());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->HasFog());
    EXPECT_FALSE(frame->raycastTarget());
    EXPECT_TRUE(fog->hasPalette());
    EXPECT_EQ(fog->fogMaterial()->GetTexture("_NoiseTex"), "noise");
    // The fog and the overlay must pulse by the same amount, or the two layers would drift apart
    // on screen.
    EXPECT_FLOAT_EQ(fog->fogMaterial()->GetFloat("_PulseAmount"),
                    fog->overlayMaterial()->GetFloat("_PulseAmount"));
    EXPECT_FALSE(frame->enabled()) << "created at intensity 0";

    // A shader that declares nothing but a tint: it has no palette colours, and its overlay gets a
    // plain RawImage instead of the frame graphic.
    const auto plain =
        std::make_shared<const engine::Shader>("Shaders/Plain", std::vector<std::string>{"_Tint"});
    // MakeOverlay looks shaders up by name, so this one has to be registered first.
    engine::Shader::Register(plain);
    StatusScreenOverlay* rawOverlay = MakeOverlay("Shaders/Plain");
    ASSERT_NE(rawOverlay, nullptr);
    EXPECT_NE(dynamic_cast<engine::RawImage*>(rawOverlay->graphic()), nullptr);
    EXPECT_FALSE(rawOverlay->hasPalette());

    // A missing shader and a missing parent each give null rather than a half-built overlay.
    EXPECT_EQ(StatusScreenOverlay::Create("none", canvas, 0, nullptr, {1, 1, 1, 1}, nullptr, false, 4, ""),
              nullptr);
    EXPECT_EQ(StatusScreenOverlay::Create("none", nullptr, 0, plain, {1, 1, 1, 1}, nullptr, false, 4, ""),
              nullptr);
}

// One fade: tweens tells whether FadeTo has to start a running fade, and end is the intensity once
// everything has settled.
struct FadeCase {
    float start;
    float target;
    float duration;
    bool tweens;
    float end;
};

class StatusScreenFadeTest : public StatusScreenOverlayTest,
                             public ::testing::WithParamInterface<FadeCase> {};

TEST_P(StatusScreenFadeTest, FadesToTheClampedTargetOrAppliesAtOnce) {
    const FadeCase& row = GetParam();
    StatusScreenOverlay* overlay = MakeOverlay("Shaders/BurningScreen");
    overlay->Apply(row.start);
    overlay->FadeTo(row.target, row.duration);
    // Read before the first step, because a fade that had already finished would look the same as
    // one that never started.
    EXPECT_EQ(overlay->fading(), row.tweens);
    if (!row.tweens) {
        EXPECT_FLOAT_EQ(overlay->intensity(), row.end) << "applied at once";
    }
    host.Step(60);
    EXPECT_FLOAT_EQ(overlay->intensity(), row.end);
    EXPECT_FALSE(overlay->fading());
    EXPECT_EQ(overlay->graphic()->color(), (engine::Vector4{0.2f, 0.4f, 0.6f, row.end}));
}

// The targets 1.5 and -1 are clamped to 1 and 0. A target equal to the current 0.5 starts no fade,
// and a duration of 0 applies 0.8 inside the call.
INSTANTIATE_TEST_SUITE_P(Targets, StatusScreenFadeTest,
                         ::testing::Values(FadeCase{0, 1.5f, 0.5f, true, 1}, FadeCase{1, -1, 0.5f, true, 0},
                                           FadeCase{0.5f, 0.5f, 0.5f, false, 0.5f},
                                           FadeCase{0, 0.8f, 0, false, 0.8f}));

TEST_F(StatusScreenOverlayTest, ShowingAFogOverlayRendersItsFogInTheSameCall) {
    StatusScreenOverlay* overlay = MakeOverlay("Shaders/PoisonScreen", "Shaders/StatusFog");
    // Reset after the overlay is made, so that the counts below cover the Apply calls alone.
    engine::FullScreenDraw::ResetRecord();
    // The overlay counts as hidden up to and including 0.001, and 0.0011 is just enough to show
    // it. Crossing that line draws the fog within Apply, so the graphic is not enabled with an
    // empty fog texture.
    overlay->Apply(0.001f);
    EXPECT_FALSE(overlay->graphic()->enabled());
    EXPECT_EQ(engine::FullScreenDraw::drawCount(), 0);

    overlay->Apply(0.0011f);
    EXPECT_TRUE(overlay->graphic()->enabled());
    EXPECT_EQ(engine::FullScreenDraw::drawCount(), 1);
    EXPECT_EQ(engine::FullScreenDraw::lastDraw().destination, overlay->fogTexture());
    EXPECT_EQ(engine::FullScreenDraw::lastDraw().material, overlay->fogMaterial().get());
    EXPECT_EQ(overlay->overlayMaterial()->GetTexture("_FogTex"), overlay->fogTexture()->name());

    overlay->Apply(0.5f);
    EXPECT_EQ(engine::FullScreenDraw::drawCount(), 1) << "already shown";
    overlay->HideImmediately();
    // Gives the hidden overlay three frames in which a fog update that ignored its state would
    // raise the count.
    host.Step(3);
    EXPECT_EQ(engine::FullScreenDraw::drawCount(), 1) << "no fog while hidden";
}

// A screen size and a downscale with the fog texture size and noise scale they must lead to.
struct FogSizeCase {
    int screenWidth;
    int screenHeight;
    int downscale;
    int fogWidth;
    int fogHeight;
    engine::Vector2 uvScale;
};

class StatusScreenFogSizeTest : public StatusScreenOverlayTest,
                                public ::testing::WithParamInterface<FogSizeCase> {};

TEST_P(StatusScreenFogSizeTest, TheFogIsTheScreenDownscaledToAtLeastTheMinimum) {
    const FogSizeCase& row = GetParam();
    // Set before Apply, which creates the fog texture from the current screen size.
    engine::Screen::SetResolution(row.screenWidth, row.screenHeight);
    StatusScreenOverlay* overlay = MakeOverlay("Shaders/BurningScreen", "Shaders/StatusFog", row.downscale);
    overlay->Apply(0.6f);
    ASSERT_NE(overlay->fogTexture(), nullptr);
    EXPECT_EQ(overlay->fogTexture()->width(), row.fogWidth);
    EXPECT_EQ(overlay->fogTexture()->height(), row.fogHeight);
    EXPECT_EQ(overlay->fogTexture()->filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(overlay->fogTexture()->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(overlay->fogTexture()->descriptor().depthBufferBits, 0);
    EXPECT_FALSE(overlay->fogTexture()->descriptor().sRGB);
    // The noise scale keeps the pattern square: the shorter side gets 1 and the longer one its
    // ratio to it, such as 2340 / 1080 = 2.1667.
    const engine::Vector4 uvScale = overlay->fogMaterial()->GetVector("_UvScale");
    EXPECT_NEAR(uvScale.x, row.uvScale.x, 1e-4f);
    EXPECT_NEAR(uvScale.y, row.uvScale.y, 1e-4f);
    EXPECT_FLOAT_EQ(overlay->fogMaterial()->GetFloat("_Intensity"), 0.6f);
}

// With a downscale of 4, 1080 by 2340 becomes 270 by 585. A downscale of 0 acts like 1 and keeps
// the full size. For a 40 by 40 screen the division gives 10, which is raised to the minimum of
// 16.
INSTANTIATE_TEST_SUITE_P(Screens, StatusScreenFogSizeTest,
                         ::testing::Values(FogSizeCase{1080, 2340, 4, 270, 585, {1, 2.1667f}},
                                           FogSizeCase{1080, 2340, 0, 1080, 2340, {1, 2.1667f}},
                                           FogSizeCase{40, 40, 4, 16, 16, {1, 1}}));

TEST_F(StatusScreenOverlayTest, TheFogTextureFollowsTheScreenSize) {
    engine::Screen::SetResolution(1080, 2340);
    StatusScreenOverlay* overlay = MakeOverlay("Shaders/BurningScreen", "Shaders/StatusFog");
    overlay->Apply(1);
    engine::Screen::SetResolution(2340, 1080);
    // Nothing but this call follows the change of resolution, so RenderFog has to notice the new
    // size itself: 2340 / 4 = 585. The texture is fetched again afterwards, as the earlier one may
    // have been replaced.
    overlay->RenderFog();
    EXPECT_EQ(overlay->fogTexture()->width(), 585);
    EXPECT_NEAR(overlay->fogMaterial()->GetVector("_UvScale").x, 2.1667f, 1e-4f);
}

// The fade is bound to its overlay: once the overlay is gone it is never written again (ASan would see it).
TEST_F(StatusScreenOverlayTest, AnOverlayDestroyedMidFadeIsNeverWrittenAfterwards) {
    StatusScreenOverlay* overlay = MakeOverlay("Shaders/PoisonScreen", "Shaders/StatusFog");
    // The Ref turns false once its target is gone, so it can be tested after the destroy, when the
    // raw pointer must no longer be used.
    engine::Ref<StatusScreenOverlay> alive(overlay);
    overlay->FadeTo(1, 1);
    host.Step(10);
    // Makes sure the fade is still running, since destroying a settled overlay would not exercise
    // the case.
    ASSERT_TRUE(overlay->fading());
    engine::Destroy(overlay->gameObject());
    // Many more frames, so a fade that had outlived its overlay would get the chance to write to
    // it.
    host.Step(90);
    EXPECT_FALSE(alive);
}

TEST_F(StatusScreenOverlayTest, EachShaderIsWarmedUpOncePerLiteChoice) {
    // The record is static and may hold shaders warmed up by other tests.
    engine::ShaderVariantCollection::ResetWarmUpRecord();
    const std::shared_ptr<const engine::Shader> frost = engine::Shader::Find("Shaders/FrostScreen");
    StatusScreenOverlay::WarmUpShader(frost, false);
    StatusScreenOverlay::WarmUpShader(frost, false);
    StatusScreenOverlay::WarmUpShader(frost, true);
    StatusScreenOverlay::WarmUpShader(nullptr, true);
    const std::vector<engine::ShaderVariant>& warmed = engine::ShaderVariantCollection::WarmedUpVariants();
    // The first call adds two passes, the repeat adds none, the lite call adds two more, and the
    // null shader is skipped: four in all. Entries 0 and 1 are plain, 2 and 3 are lite.
    ASSERT_EQ(warmed.size(), 4u) << "the normal and render-pipeline passes, plain then lite";
    EXPECT_TRUE(warmed[0].keywords.empty());
    EXPECT_EQ(warmed[0].passType, engine::PassType::Normal);
    EXPECT_EQ(warmed[1].passType, engine::PassType::ScriptableRenderPipeline);
    EXPECT_EQ(warmed[3].keywords, std::vector<std::string>{"_LITE"});
}

class StatusScreenFrameGraphicTest : public testing::StatusScreenFixture {
protected:
    // The node is stretched over the canvas so that the mesh has the canvas size. Corner reach is
    // set to 0 to leave a straight band whose depth depends on _MaxDepth.
    StatusScreenFrameGraphic* MakeFrame(bool hasFog) {
        engine::GameObject* node = engine::GameObject::Create("frame");
        node->SetParent(canvas, false);
        engine::testing::UIBuilder::Stretch(*node->AddComponent<engine::RectTransform>());
        auto* frame = node->AddComponent<StatusScreenFrameGraphic>();
        frame->SetHasFog(hasFog);
        auto material = std::make_shared<engine::Material>("frame", "");
        material->SetFloat("_MaxDepth", 0.1f);
        material->SetFloat("_CornerReach", 0);
        frame->SetMaterial(material);
        return frame;
    }
};

TEST_F(StatusScreenFrameGraphicTest, TheBandsReachAsDeepAsTheMaterialSays) {
    StatusScreenFrameGraphic* frame = MakeFrame(true);
    const StatusScreenFrameGraphic::Insets insets = frame->ComputeInsets({1000, 2000});
    // Insets are fractions of their own axis. 0.1648 of the width 1000 and 0.0824 of the height
    // 2000 are both 164.8 units, so the band is equally deep on all four sides.
    EXPECT_NEAR(insets.side, 0.1648f, 1e-5f);
    EXPECT_NEAR(insets.top, 0.0824f, 1e-5f);
    EXPECT_NEAR(insets.bottom, 0.0824f, 1e-5f);

    const engine::UiDrawState state = engine::UiDrawState::Capture();
    // The span does not own the vertices, so the captured state has to stay alive while the mesh
    // is read.
    const std::span<const engine::UiVertex> mesh = state.Find(frame)->mesh;
    ASSERT_EQ(mesh.size(), 24u) << "four bands of two triangles";
    // The left band's second triangle is (0, 5, 4): outer bottom-left, inner top-left, inner bottom-left.
    EXPECT_NEAR(mesh[4].uv0.x, 0.1648f, 1e-5f);
    // The v coordinate grows upwards, so the inner top edge lies at 1 minus the top inset.
    EXPECT_NEAR(mesh[4].uv0.y, 1 - 0.0824f, 1e-5f);
    // Positions count from the centre of the rect. The left edge is at -500 and the bottom at
    // -1000, so this inner corner ends up at about (-335.2, -835.2).
    EXPECT_NEAR(mesh[5].position.x, -500 + 164.8f, 1e-2f);
    EXPECT_NEAR(mesh[5].position.y, -1000 + 164.8f, 1e-2f);
}

TEST_F(StatusScreenFrameGraphicTest, WithoutFogAndWithoutDripOrStreakTheFrameIsEmpty) {
    StatusScreenFrameGraphic* frame = MakeFrame(false);
    const StatusScreenFrameGraphic::Insets insets = frame->ComputeInsets({1000, 2000});
    EXPECT_EQ(insets.side, 0);
    EXPECT_EQ(insets.top, 0);
    EXPECT_EQ(insets.bottom, 0);
    const engine::UiDrawState state = engine::UiDrawState::Capture();
    const std::span<const engine::UiVertex> mesh = state.Find(frame)->mesh;
    // The mesh may still hold triangles as long as they have no area, and a mesh without vertices
    // passes too. The bound i + 2 keeps an incomplete last triangle from being read past the end.
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const engine::Vector3 a = mesh[i + 1].position - mesh[i].position;
        const engine::Vector3 b = mesh[i + 2].position - mesh[i].position;
        // The cross product is twice the signed area of the triangle, so 0 means that its corners
        // lie on one line or coincide.
        EXPECT_FLOAT_EQ(a.x * b.y - a.y * b.x, 0) << "triangle " << i / 3 << " covers nothing";
    }
}

}  // namespace
}  // namespace game
