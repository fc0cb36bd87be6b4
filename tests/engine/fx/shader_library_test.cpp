/*
 * Feeds shader declarations as JSON text to the library loader and checks the shaders it registers
 * and the materials made from them. The loader reads from a file, so the fixture writes each text
 * to the host's data folder first and returns how many shaders were accepted. The last test builds
 * its shader directly, as variant collections need no registration by name.
 */
#include "engine/fx/shader_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/fx/shader_variant_collection.h"
#include "engine/test_host.h"

namespace engine {
namespace {

class ShaderLibraryTest : public ::testing::Test {
protected:
    // Overwrites the file on every call. The stream is a temporary that closes at the end of its
    // statement, so the text is fully written before the loader opens the file.
    int Load(const std::string& text) {
        const std::filesystem::path file = host.dataFolder() / "Shaders.json";
        std::ofstream(file) << text;
        return LoadShaderLibrary(file);
    }

    TestHost host;
};

TEST_F(ShaderLibraryTest, AMaterialOfALoadedShaderStartsAtTheDeclaredDefaults) {
    ASSERT_EQ(Load(R"({"Shaders": [{"Name": "Shaders/Edge", "PassTypes": [0, 13], "Properties": {
        "_Depth": 0.25, "_Color": [1, 0.5, 0, 1], "_NoiseTex": "noise"}}]})"),
              1);
    const std::shared_ptr<const Shader> shader = Shader::Find("Shaders/Edge");
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->HasPassType(PassType::ScriptableRenderPipeline));
    EXPECT_FALSE(shader->HasPassType(PassType::ScriptableRenderPipelineDefaultUnlit));

    Material material(shader, "edge");
    EXPECT_TRUE(material.HasProperty("_Depth"));
    EXPECT_FALSE(material.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Depth"), 0.25f);
    EXPECT_EQ(material.GetColor("_Color"), (Vector4{1, 0.5f, 0, 1}));
    EXPECT_EQ(material.GetTexture("_NoiseTex"), "noise");
    // The write goes to this material's own value; a second material of the same shader still
    // starts at 0.25.
    material.SetFloat("_Depth", 0.5f);
    EXPECT_FLOAT_EQ(Material(shader, "fresh").GetFloat("_Depth"), 0.25f) << "the shader's default stays";
}

TEST_F(ShaderLibraryTest, MalformedEntriesAreSkippedAndTheRestRegistered) {
    // The first entry has no name and the second gives its pass types as a string, so only
    // "Shaders/Plain" counts. One bad entry does not spoil those after it.
    EXPECT_EQ(Load(R"({"Shaders": [{"Properties": {}}, {"Name": "Shaders/Bad", "PassTypes": "x"},
        {"Name": "Shaders/Plain"}]})"),
              1);
    EXPECT_EQ(Shader::Find("Shaders/Bad"), nullptr);
    const std::shared_ptr<const Shader> plain = Shader::Find("Shaders/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->HasPassType(PassType::Normal)) << "no pass types: one normal pass";
    // Text that cannot be parsed at all yields a count of zero rather than an exception.
    EXPECT_EQ(Load("not json"), 0);
}

TEST_F(ShaderLibraryTest, AVariantCollectionWarmsOnlyThePassesTheShaderHas) {
    // The record belongs to the class and not to one collection, so variants warmed earlier would
    // otherwise be counted in the size check below.
    ShaderVariantCollection::ResetWarmUpRecord();
    const auto shader = std::make_shared<const Shader>("Shaders/Two", std::vector<ShaderProperty>{},
                                                       std::vector<PassType>{PassType::Normal});
    ShaderVariantCollection collection;
    EXPECT_TRUE(collection.Add({shader, PassType::Normal, {"_LITE"}}));
    // The shader was built with the normal pass alone, so this variant is refused, as is the one
    // without a shader. Only the first is left to warm up.
    EXPECT_FALSE(collection.Add({shader, PassType::ScriptableRenderPipeline, {}}));
    EXPECT_FALSE(collection.Add({nullptr, PassType::Normal, {}}));
    collection.WarmUp();
    ASSERT_EQ(ShaderVariantCollection::WarmedUpVariants().size(), 1u);
    EXPECT_EQ(ShaderVariantCollection::WarmedUpVariants()[0].keywords, std::vector<std::string>{"_LITE"});
}

}  // namespace
}  // namespace engine
