/*
 * Checks that CustomShaderPrewarm turns its configured shader rows into one variant collection and
 * warms it once per process. The warmed flag and the engine's warm-up record outlive a component,
 * so the fixture clears both before and after a test; otherwise a test would inherit the previous
 * one's result. Spawn sets the rows while the object is inactive and then wakes it, which triggers
 * the build.
 */
#include "core/shell/custom_shader_prewarm.h"

#include <gtest/gtest.h>

#include "engine/fx/shader.h"
#include "engine/fx/shader_variant_collection.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

class CustomShaderPrewarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        CustomShaderPrewarm::ResetForNewPlaySession();
        engine::ShaderVariantCollection::ResetWarmUpRecord();
    }
    void TearDown() override {
        CustomShaderPrewarm::ResetForNewPlaySession();
        engine::ShaderVariantCollection::ResetWarmUpRecord();
    }

    // Configures the component before it wakes, as a scene does.
    CustomShaderPrewarm* Spawn(std::vector<CustomShaderPrewarm::VariantEntry> variants) {
        engine::GameObject* object = engine::GameObject::Create("prewarm");
        // An active object would wake the component inside AddComponent, before its variants are
        // set.
        object->SetActive(false);
        auto* prewarm = object->AddComponent<CustomShaderPrewarm>();
        prewarm->variants = std::move(variants);
        object->SetActive(true);
        return prewarm;
    }

    engine::Host host;
};

TEST_F(CustomShaderPrewarmTest, BuildsEveryPassTheShaderHasAndWarmsOncePerProcess) {
    const auto lit = std::make_shared<engine::Shader>(
        "Lit", std::vector<engine::ShaderProperty>{},
        std::vector<engine::PassType>{engine::PassType::Normal, engine::PassType::ScriptableRenderPipeline});
    CustomShaderPrewarm* first = Spawn({{nullptr, std::nullopt}, {lit, std::vector<std::string>{"FOG"}}});
    const auto& built = first->builtCollection();
    ASSERT_TRUE(built);
    // The null row adds nothing; the Lit row adds one variant for each pass the shader has, so 1
    // row x 2 passes = 2.
    ASSERT_EQ(built->variantCount(), 2);  // pass 14 is rejected and skipped
    EXPECT_EQ(built->variants()[0].passType, engine::PassType::Normal);
    EXPECT_EQ(built->variants()[1].passType, engine::PassType::ScriptableRenderPipeline);
    EXPECT_EQ(built->variants()[1].keywords, std::vector<std::string>{"FOG"});
    EXPECT_EQ(engine::ShaderVariantCollection::WarmedUpVariants().size(), 2u);
    EXPECT_TRUE(CustomShaderPrewarm::Warmed());

    // A later component builds no collection at all, so the record stays at 2.
    EXPECT_FALSE(Spawn({{lit, std::nullopt}})->builtCollection());
    EXPECT_EQ(engine::ShaderVariantCollection::WarmedUpVariants().size(), 2u) << "once per process";
}

TEST_F(CustomShaderPrewarmTest, NothingToCompileLeavesTheNextComponentToTry) {
    Spawn({{nullptr, std::nullopt}});
    // With no usable row the flag stays unset, which lets the next component do the warm-up.
    EXPECT_FALSE(CustomShaderPrewarm::Warmed());

    const auto unlit = std::make_shared<engine::Shader>(
        "Unlit", std::vector<engine::ShaderProperty>{},
        std::vector<engine::PassType>{engine::PassType::ScriptableRenderPipelineDefaultUnlit});
    Spawn({{unlit, std::nullopt}});
    EXPECT_EQ(engine::ShaderVariantCollection::WarmedUpVariants().size(), 1u);
    EXPECT_TRUE(CustomShaderPrewarm::Warmed());
}

}  // namespace
}  // namespace game
