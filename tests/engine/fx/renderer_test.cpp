#include "engine/fx/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(RendererTest, SlotBlocksOverrideTheRendererBlockWhichOverridesTheSharedMaterial) {
    TestHost host;
    auto body = std::make_shared<Material>("body", "");
    auto cloth = std::make_shared<Material>("cloth", "");
    body->SetColor("_Color", {1, 1, 1, 1});
    cloth->SetColor("_BaseColor", {0, 0, 1, 1});
    auto* renderer = GameObject::Create("hero")->AddComponent<Renderer>();
    renderer->SetSharedMaterials({body, cloth});

    MaterialPropertyBlock flash;
    flash.SetColor("_Color", {1, 0, 0, 1});
    renderer->SetPropertyBlock(flash);
    MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", {0, 1, 0, 1});
    renderer->SetPropertyBlock(tint, 1);
    renderer->SetPropertyBlock(tint, 2);  // no such slot

    EXPECT_EQ(renderer->GetDrawnColor("_Color", 0), (Vector4{1, 0, 0, 1})) << "the renderer's block";
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 1), (Vector4{0, 1, 0, 1})) << "the slot's block";
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 0), (Vector4{0.0f})) << "nobody sets it";
    EXPECT_EQ(body->GetColor("_Color"), (Vector4{1, 1, 1, 1})) << "shared materials are untouched";
    EXPECT_FALSE(renderer->HasPropertyBlock(0));

    auto* copy = Instantiate(*renderer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), body) << "clones share the materials";
    MaterialPropertyBlock read;
    copy->GetPropertyBlock(read, 1);
    EXPECT_EQ(read, tint);

    renderer->SetPropertyBlock(MaterialPropertyBlock{}, 1);
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 1), (Vector4{0, 0, 1, 1})) << "an empty block removes it";
    renderer->GetPropertyBlock(read, 7);
    EXPECT_TRUE(read.isEmpty());
}

}  // namespace
}  // namespace engine::testing
