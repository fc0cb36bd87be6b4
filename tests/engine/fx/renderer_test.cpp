/*
 * Checks what the renderer kinds share: which colour is drawn for a material slot, world bounds,
 * the search through a hierarchy, and what a clone takes along. A drawn colour is looked up in the
 * slot's property block, then the renderer's block, then the shared material, and is zero when
 * none of them has it. Blocks change what one renderer draws without writing to the material it
 * shares with others.
 */
#include "engine/fx/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/material.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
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
    // Two materials make slots 0 and 1, so a block for slot 2 is ignored and does not add a slot.
    renderer->SetPropertyBlock(tint, 2);  // no such slot

    // The body material says white, but the renderer's red block lies above it.
    EXPECT_EQ(renderer->GetDrawnColor("_Color", 0), (Vector4{1, 0, 0, 1})) << "the renderer's block";
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 1), (Vector4{0, 1, 0, 1})) << "the slot's block";
    // The green block belongs to slot 1 only, and neither the renderer's block nor the body
    // material has "_BaseColor".
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 0), (Vector4{0.0f})) << "nobody sets it";
    EXPECT_EQ(body->GetColor("_Color"), (Vector4{1, 1, 1, 1})) << "shared materials are untouched";
    // The question is about the slot's own block; the renderer-wide one does not count.
    EXPECT_FALSE(renderer->HasPropertyBlock(0));

    auto* copy = Instantiate(*renderer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), body) << "clones share the materials";
    MaterialPropertyBlock read;
    copy->GetPropertyBlock(read, 1);
    EXPECT_EQ(read, tint);

    // With the slot's override gone, the cloth material's blue shows again.
    renderer->SetPropertyBlock(MaterialPropertyBlock{}, 1);
    EXPECT_EQ(renderer->GetDrawnColor("_BaseColor", 1), (Vector4{0, 0, 1, 1})) << "an empty block removes it";
    // The block still holds the tint from the earlier read, so finding it empty shows that a
    // missing slot clears the caller's block instead of leaving it as it was.
    renderer->GetPropertyBlock(read, 7);
    EXPECT_TRUE(read.isEmpty());
}

TEST(RendererTest, WorldBoundsFollowTheObjectsPositionRotationAndScale) {
    TestHost host;
    GameObject* body = GameObject::Create("body");
    body->transform()->SetPosition({10, 0, 0});
    body->transform()->SetLocalRotation(VectorMath::Euler(0, 90, 0));
    body->transform()->SetLocalScale({2, 2, 2});
    auto* mesh = body->AddComponent<MeshRenderer>();
    // Bounds takes a centre and a full size, so the half-sizes are 1, 2, 3. Scaled by 2 they are
    // 2, 4, 6, and the quarter turn about y swaps x and z to give 6, 4, 2. The centre's offset of
    // 1 becomes 2 and turns onto -z: (10, 0, -2).
    mesh->SetLocalBounds(Bounds({1, 0, 0}, {2, 4, 6}));
    const Bounds world = mesh->bounds();
    EXPECT_NEAR(world.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.center.z, -2.0f, 1e-4f) << "local +x turned onto world -z";
    EXPECT_NEAR(world.extents.x, 6.0f, 1e-4f) << "the local z half-size, scaled";
    EXPECT_NEAR(world.extents.y, 4.0f, 1e-4f);
    EXPECT_NEAR(world.extents.z, 2.0f, 1e-4f);

    auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->transform()->SetPosition({0, 1, 0});
    EXPECT_EQ(trail->bounds().center, (Vector3{0, 1, 0})) << "no points: the object's position";
    // Half the width, 1, is added on each side: points from x = 0 to 4 have a half-length of 2 and
    // so an extent of 3, with 1 on the other axes.
    trail->widthMultiplier = 2.0f;
    trail->AddPosition({0, 0, 0});
    trail->AddPosition({4, 0, 0});
    EXPECT_EQ(trail->bounds().center, (Vector3{2, 0, 0}));
    EXPECT_EQ(trail->bounds().extents, (Vector3{3, 1, 1})) << "widened by half the width";
}

TEST(RendererTest, EveryKindIsFoundUnderAHierarchyActiveOnlyOrAll) {
    TestHost host;
    GameObject* root = GameObject::Create("pet");
    root->AddComponent<MeshRenderer>();
    GameObject* wing = GameObject::Create("wing");
    wing->SetParent(root);
    wing->AddComponent<SpriteRenderer>();
    GameObject* sparkles = GameObject::Create("sparkles");
    sparkles->SetParent(wing);
    sparkles->AddComponent<ParticleSystemRenderer>();
    // Disabled and inactive are separate states: this trail is switched off itself and also sits
    // on the object made inactive below.
    sparkles->AddComponent<TrailRenderer>()->SetEnabled(false);
    sparkles->SetActive(false);

    std::vector<Renderer*> found;
    CollectRenderersInChildren(*root->transform(), false, found);
    EXPECT_EQ(found.size(), 2u) << "the inactive child is skipped";
    found.clear();
    CollectRenderersInChildren(*root->transform(), true, found);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_FALSE(found[3]->enabled()) << "disabled renderers are found too";
    EXPECT_NE(dynamic_cast<TrailRenderer*>(found[3]), nullptr) << "depth first, in the order added";
}

TEST(RendererTest, ShadowCastingIsOnUntilSwitchedAndCopiedWithTheRenderer) {
    TestHost host;
    auto* renderer = GameObject::Create("body")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::On);
    renderer->SetShadowCastingMode(ShadowCastingMode::Off);
    // The mode was changed from its default first, so a clone that merely started fresh would fail
    // the check.
    auto* copy = Instantiate(*renderer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shadowCastingMode(), ShadowCastingMode::Off);
}

TEST(RendererTest, ADestroyedMaterialDrawsAsNoneFromTheEndOfItsFrame) {
    TestHost host;
    auto ghost = std::make_shared<Material>("ghost", "");
    ghost->SetColor("_Color", {1, 1, 1, 0.2f});
    auto* renderer = GameObject::Create("clone")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(ghost);
    // The shared pointers keep the C++ object in memory, so the renderer has to notice the
    // destroyed state itself; its pointer does not become null.
    ghost->Destroy();
    EXPECT_EQ(renderer->GetDrawnColor("_Color", 0), (Vector4{1, 1, 1, 0.2f})) << "until the frame ends";
    host.Step();
    EXPECT_EQ(renderer->GetDrawnColor("_Color", 0), Vector4(0.0f));
}

}  // namespace
}  // namespace engine::testing
