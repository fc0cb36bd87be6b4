/*
 * Loads shaders and gradient presets, first from the shipped content folder and then from small
 * JSON files written into the host's data folder, and checks the returned count together with the
 * static lookups. Load() counts what it registered, and a bad file or entry shows up as an error
 * in the log instead of stopping the run. Each test creates its TestHost before it loads or looks
 * up anything.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/fx/shader.h"
#include "engine/platform/log.h"
#include "engine/test_host.h"
#include "engine/text/color_gradient.h"
#include "engine/text/font_material.h"
#include "ui/text/text_style_assets.h"
#include "ui/text/ui_shine.h"

namespace game {
namespace {

TEST(TextStyleAssetsTest, TheShippedShadersAndPresetsAreFoundByName) {
    engine::TestHost host;
    EXPECT_EQ(TextStyleAssets::Load(OSTIV_CONTENT_DIR), 7);
    for (const char* name : {UIShine::kShaderName, engine::font_material::kShineShaderName}) {
        const auto shader = engine::Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        for (const char* property : {"_ShineColor", "_ShineProgress", "_ShineWidth", "_ShineSoftness",
                                     "_ShineAngle", "_ShineIntensity", "_ShineSize"})
            EXPECT_TRUE(shader->HasProperty(property)) << name << " " << property;
    }
    EXPECT_TRUE(engine::Shader::Find(engine::font_material::kShineShaderName)->HasProperty("_ShineCenter"));
    // Preset lookup ignores case: the same entry answers to "gold" here and to "Gold" below. The
    // ASSERT has to come first because the next check dereferences the result.
    ASSERT_NE(engine::ColorGradientPresets::Find("gold"), nullptr);
    EXPECT_EQ(engine::ColorGradientPresets::Find("Gold")->bottomLeft,
              (engine::Vector4{242, 165, 26, 255} / 255.0f));
}

TEST(TextStyleAssetsTest, BrokenFilesAndEntriesAreLoggedAndSkipped) {
    engine::TestHost host;
    engine::LogCapture log;
    EXPECT_EQ(TextStyleAssets::Load(host.dataFolder()), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "are missing"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load() reads it. Entry 0 has a colour that is not hex and entry 1 has no name, which
    // leaves a count of 1.
    std::ofstream(host.dataFolder() / "TextStyleAssets.json") << R"({"Gradients": [
        {"Name": "Bad", "TopLeft": "red", "TopRight": "#FFFFFF", "BottomLeft": "#FFFFFF", "BottomRight": "#FFFFFF"},
        {"TopLeft": "#FFFFFF"},
        {"Name": "Good", "TopLeft": "#FF0000", "TopRight": "#FFFFFF", "BottomLeft": "#FFFFFF", "BottomRight": "#FFFFFF"}]})";
    EXPECT_EQ(TextStyleAssets::Load(host.dataFolder()), 1);
    EXPECT_EQ(engine::ColorGradientPresets::Find("Bad"), nullptr);
    ASSERT_NE(engine::ColorGradientPresets::Find("Good"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gradients[0]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gradients[1]"));
    std::ofstream(host.dataFolder() / "TextStyleAssets.json") << R"({"Shaders": 3})";
    EXPECT_EQ(TextStyleAssets::Load(host.dataFolder()), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "are malformed"));
}

}  // namespace
}  // namespace game
