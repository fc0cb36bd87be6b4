/*
 * Checks materials as holders of named values, keywords, shader passes and a render queue, and the
 * name registry that shaders are found in. The value tests build materials directly, because
 * reading, copying and version counting need no running engine. The tests that depend on the end
 * of a frame or on shader registration start a TestHost first. Copies are checked after the source
 * changes, so that state shared between the two would show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(MaterialTest, ValuesKeywordsAndCopies) {
    auto shader = std::make_shared<const Shader>("UI/Glow", std::vector<std::string>{"_Glow"}, 3100);
    Material material(shader, "glow");
    EXPECT_TRUE(material.HasProperty("_Glow"));  // the shader reads it
    EXPECT_FALSE(material.HasProperty("_Other"));
    EXPECT_EQ(material.renderQueue(), 3100);
    material.SetRenderQueue(2000);
    EXPECT_EQ(material.renderQueue(), 2000);
    // A queue of -1 drops the override instead of being stored, so the shader's 3100 shows through
    // again.
    material.SetRenderQueue(-1);
    EXPECT_EQ(material.renderQueue(), 3100);
    EXPECT_EQ(Material("plain", "").renderQueue(), Shader::kTransparentQueue);

    // Taken before three different changes; the test asks only that the version grows, not by how
    // much.
    const uint64_t before = material.version();
    material.SetFloat("_Other", 2.5f);
    material.SetColor("_Tint", {1, 0, 0, 1});
    material.EnableKeyword("GLOW_ON");
    EXPECT_GT(material.version(), before);
    EXPECT_TRUE(material.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Other"), 2.5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Tint"), 0.0f);  // not a float
    EXPECT_EQ(material.GetColor("_Tint"), (Vector4{1, 0, 0, 1}));

    const Material copy(material);
    EXPECT_EQ(copy.shader(), shader);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Other"), 2.5f);
    EXPECT_TRUE(copy.IsKeywordEnabled("GLOW_ON"));
    material.DisableKeyword("GLOW_ON");
    EXPECT_TRUE(copy.IsKeywordEnabled("GLOW_ON"));  // a copy is its own

    Material other("other", "");
    other.SetFloat("_Mine", 1.0f);
    other.EnableKeyword("MINE_ON");
    // Values merge while keywords are replaced: "_Mine" survives beside the incoming "_Other", but
    // MINE_ON is lost because the source does not have it.
    other.CopyPropertiesFromMaterial(copy);
    EXPECT_EQ(other.name(), "other");
    EXPECT_EQ(other.shader(), nullptr);  // the shader stays
    EXPECT_FLOAT_EQ(other.GetFloat("_Other"), 2.5f);
    EXPECT_FLOAT_EQ(other.GetFloat("_Mine"), 1.0f);
    EXPECT_TRUE(other.IsKeywordEnabled("GLOW_ON"));
    EXPECT_FALSE(other.IsKeywordEnabled("MINE_ON"));
}

TEST(MaterialTest, DestroyedMaterialsLastUntilTheEndOfTheFrame) {
    TestHost host;
    Material material("instance", "");
    // Destroy only marks the material; it still counts as alive until the step below ends the
    // frame.
    material.Destroy();
    EXPECT_FALSE(material.IsDestroyed());
    EXPECT_TRUE(IsAlive(&material));
    host.Step();
    EXPECT_TRUE(material.IsDestroyed());
    EXPECT_FALSE(IsAlive(&material));
}

TEST(ShaderTest, ShadersAreFoundByNameAfterRegistration) {
    TestHost host;
    EXPECT_EQ(Shader::Find("UI/Test"), nullptr);
    Shader::Register(std::make_shared<const Shader>("UI/Test", std::vector<std::string>{}));
    ASSERT_NE(Shader::Find("UI/Test"), nullptr);
    EXPECT_EQ(Shader::Find("UI/Test")->name(), "UI/Test");
    // Registering a name again replaces the earlier shader, which declared no "_A".
    Shader::Register(std::make_shared<const Shader>("UI/Test", std::vector<std::string>{"_A"}));
    EXPECT_TRUE(Shader::Find("UI/Test")->HasProperty("_A"));
}

TEST(MaterialTest, PropertyIdsAndShaderPassesTravelWithCopies) {
    const int outline = Material::PropertyToID("_Outline");
    EXPECT_EQ(Material::PropertyToID("_Outline"), outline) << "one id per name";
    EXPECT_NE(Material::PropertyToID("_OutlineWidth"), outline);
    EXPECT_EQ(Material::PropertyName(outline), "_Outline");
    EXPECT_TRUE(Material::PropertyName(-1).empty());

    Material source("body", "");
    // Asking for an id hands out a number for the name but gives no material the property.
    EXPECT_FALSE(source.HasProperty(outline));
    source.SetFloat(outline, 2.0f);
    EXPECT_EQ(source.GetFloat("_Outline"), 2.0f) << "an id reaches the named value";
    EXPECT_TRUE(source.GetShaderPassEnabled("Outline"));
    source.SetShaderPassEnabled("Outline", false);
    // Read after the pass is already off, so the second identical call is the only thing that
    // could raise it.
    const uint64_t version = source.version();
    source.SetShaderPassEnabled("Outline", false);
    EXPECT_EQ(source.version(), version) << "no change, no new version";

    const Material copy(source);
    EXPECT_FALSE(copy.GetShaderPassEnabled("Outline"));
    EXPECT_EQ(copy.GetFloat(outline), 2.0f);
}

}  // namespace
}  // namespace engine::testing
