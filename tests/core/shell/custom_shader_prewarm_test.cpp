#include "core/shell/custom_shader_prewarm.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

class CustomShaderPrewarmTest : public ::testing::Test {
protected:
    void SetUp() override { CustomShaderPrewarm::ResetForNewPlaySession(); }
    void TearDown() override { CustomShaderPrewarm::ResetForNewPlaySession(); }

    // Configures the component before it wakes, as a scene does.
    CustomShaderPrewarm* Spawn(std::vector<CustomShaderPrewarm::VariantEntry> variants) {
        engine::GameObject* object = engine::GameObject::Create("prewarm");
        object->SetActive(false);
        auto* prewarm = object->AddComponent<CustomShaderPrewarm>();
        prewarm->variants = std::move(variants);
        object->SetActive(true);
        return prewarm;
    }

    engine::Host host;
};

TEST_F(CustomShaderPrewarmTest, BuildsEveryPassTheShaderHasAndWarmsOncePerProcess) {
    auto lit = std::make_shared<Shader>(Shader{"Lit", {0, 13}});
    CustomShaderPrewarm* first = Spawn({{nullptr, std::nullopt}, {lit, std::vector<std::string>{"FOG"}}});
    const auto& built = first->builtCollection();
    ASSERT_TRUE(built);
    ASSERT_EQ(built->variantCount(), 2);  // pass 14 is rejected and skipped
    EXPECT_EQ(built->variants()[0].passType, 0);
    EXPECT_EQ(built->variants()[1].passType, 13);
    EXPECT_EQ(built->variants()[1].keywords, std::vector<std::string>{"FOG"});
    EXPECT_TRUE(built->isWarmedUp());
    EXPECT_TRUE(CustomShaderPrewarm::Warmed());

    EXPECT_FALSE(Spawn({{lit, std::nullopt}})->builtCollection());
}

TEST_F(CustomShaderPrewarmTest, NothingToCompileLeavesTheNextComponentToTry) {
    Spawn({{nullptr, std::nullopt}});
    EXPECT_FALSE(CustomShaderPrewarm::Warmed());

    auto unlit = std::make_shared<Shader>(Shader{"Unlit", {14}});
    CustomShaderPrewarm* second = Spawn({{unlit, std::nullopt}});
    EXPECT_TRUE(second->builtCollection()->isWarmedUp());
    EXPECT_TRUE(CustomShaderPrewarm::Warmed());
}

}  // namespace
}  // namespace game
