/*
 * Renders cameras through a pipeline with the radial fog feature and checks when a fog pass is
 * queued and what it does. The settings sit in a volume that the tests keep a shared pointer to,
 * so they change them in place between renders. On rendering, the feature's pass writes the
 * settings into its material and records two copies, which the pipeline's context keeps for
 * inspection. The shader has to be registered before the feature is added, since without it there
 * is neither material nor pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/volume.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/visuals/radial_fog_pass.h"
#include "run/visuals/radial_fog_renderer_feature.h"
#include "run/visuals/radial_fog_volume.h"

namespace game {
namespace {

class RadialFogTest : public ::testing::Test {
protected:
    RadialFogTest() {
        // Registered in the constructor so that it is in place before a test calls AddFeature.
        engine::Shader::Register(std::make_shared<engine::Shader>(RadialFogRendererFeature::kShaderName,
                                                                  std::vector<std::string>{}));
        auto* volume = engine::GameObject::Create("Fog")->AddComponent<engine::Volume>();
        volume->components.push_back(fog);
        fog->enabled = true;
        camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    }

    RadialFogRendererFeature* AddFeature() {
        // The pipeline takes ownership through the unique_ptr. The returned pointer only observes
        // the feature, and the cast holds because the object was created with exactly this type
        // one line down.
        return static_cast<RadialFogRendererFeature*>(
            pipeline.AddFeature(std::make_unique<RadialFogRendererFeature>()));
    }

    engine::TestHost host;
    std::shared_ptr<RadialFogVolume> fog = std::make_shared<RadialFogVolume>();
    engine::Camera* camera = nullptr;
    engine::RenderPipeline pipeline;
};

TEST_F(RadialFogTest, APassIsQueuedOnlyForAGameCameraWhoseFogShows) {
    RadialFogRendererFeature* feature = AddFeature();
    // An assertion, because without a pass the cases that expect nothing queued would succeed for
    // the wrong reason.
    ASSERT_NE(feature->pass(), nullptr);
    struct Case {
        const char* what;
        bool enabled;
        float density, maxOpacity;
        engine::CameraType cameraType;
        bool queued;
    };
    // The first row is the one that shows fog; each row after it changes a single value, so a
    // failure points at that condition.
    const Case cases[] = {
        {"on", true, 0.02f, 1.0f, engine::CameraType::Game, true},
        {"switched off", false, 0.02f, 1.0f, engine::CameraType::Game, false},
        {"no density", true, 0.0f, 1.0f, engine::CameraType::Game, false},
        {"negative density", true, -1.0f, 1.0f, engine::CameraType::Game, false},
        {"no opacity", true, 0.02f, 0.0f, engine::CameraType::Game, false},
        {"preview camera", true, 0.02f, 1.0f, engine::CameraType::Preview, false},
        {"reflection camera", true, 0.02f, 1.0f, engine::CameraType::Reflection, false},
    };
    for (const Case& c : cases) {
        fog->enabled = c.enabled;
        fog->density = c.density;
        fog->maxOpacity = c.maxOpacity;
        camera->cameraType = c.cameraType;
        // Clears what the previous case executed; otherwise the commands of the first row would
        // still be there when the later rows expect none.
        pipeline.context().Reset();
        pipeline.RenderCamera(*camera);
        EXPECT_EQ(pipeline.lastPasses().size(), c.queued ? 1u : 0u) << c.what;
        EXPECT_EQ(pipeline.context().executed().empty(), !c.queued) << c.what;
    }
}

// A plain TEST, since the fixture would register the shader. It needs a suite name of its own
// because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(RadialFogWithoutShaderTest, ThereIsNoMaterialAndNoPassAndNothingFails) {
    engine::TestHost host;  // boots with no shader registered
    auto fog = std::make_shared<RadialFogVolume>();
    fog->enabled = true;
    engine::GameObject::Create("Fog")->AddComponent<engine::Volume>()->components.push_back(fog);
    auto* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    engine::RenderPipeline pipeline;
    auto* feature = static_cast<RadialFogRendererFeature*>(
        pipeline.AddFeature(std::make_unique<RadialFogRendererFeature>()));
    EXPECT_EQ(feature->material(), nullptr);
    EXPECT_EQ(feature->pass(), nullptr);
    pipeline.RenderCamera(*camera);
    EXPECT_TRUE(pipeline.lastPasses().empty());
}

TEST_F(RadialFogTest, ThePassHandsTheFiveValuesAndCopiesThroughATemporaryTarget) {
    fog->center = {1, 2, 3};
    // This radius and the opacity below lie outside their ranges on purpose: -4 must reach the
    // material as 0 and 2 as 1, while the density of 0.5 passes unchanged.
    fog->clearRadius = -4.0f;  // read as 0
    fog->density = 0.5f;
    fog->maxOpacity = 2.0f;  // read as 1
    fog->color = {0.1f, 0.2f, 0.3f, 1.0f};
    // Depth and multisampling are set so that the temporary target can be seen to drop both: it
    // keeps the size but has 0 depth bits and 1 sample.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(engine::RenderTextureDescriptor{
        .width = 320, .height = 200, .depthBufferBits = 24, .msaaSamples = 4});
    RadialFogRendererFeature* feature = AddFeature();
    pipeline.RenderCamera(*camera);

    // Read only after the render, which is when the pass fills in the values. The reference also
    // serves below to check that the first copy uses this very material.
    const engine::Material& material = *feature->material();
    EXPECT_EQ(material.GetColor("_RadialFogColor"), fog->color);
    EXPECT_EQ(material.GetVector("_RadialFogCenter"), (engine::Vector4{1, 2, 3, 0}));
    EXPECT_EQ(material.GetFloat("_RadialFogClearRadius"), 0.0f);
    EXPECT_EQ(material.GetFloat("_RadialFogDensity"), 0.5f);
    EXPECT_EQ(material.GetFloat("_RadialFogMaxOpacity"), 1.0f);

    const engine::RenderTexture* temporary = feature->pass()->temporaryTarget();
    // Stops the test here on null, as the lines below dereference the pointer.
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->name(), RadialFogPass::kTemporaryTargetName);
    EXPECT_EQ(temporary->width(), 320);
    EXPECT_EQ(temporary->descriptor().depthBufferBits, 0);
    EXPECT_EQ(temporary->descriptor().msaaSamples, 1);
    EXPECT_TRUE(feature->pass()->requiresDepthTexture);

    const auto& executed = pipeline.context().executed();
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_EQ(executed[0].listName, RadialFogPass::kCommandListName);
    // The fog is drawn from the camera's target into the temporary one, and the second command
    // brings the result back. The detour is needed because a texture cannot reliably be sampled
    // while it is being drawn to.
    EXPECT_EQ(executed[0].command.source, camera->targetTexture.get());
    EXPECT_EQ(executed[0].command.destination, temporary);
    EXPECT_EQ(executed[0].command.material, &material);
    EXPECT_EQ(executed[1].command.source, temporary);
    EXPECT_EQ(executed[1].command.destination, camera->targetTexture.get());

    // Nothing changed in size since the first render, so the same pointer shows that the target
    // was reused and not allocated again.
    pipeline.RenderCamera(*camera);
    EXPECT_EQ(feature->pass()->temporaryTarget(), temporary) << "the same size keeps the temporary target";
}

}  // namespace
}  // namespace game
