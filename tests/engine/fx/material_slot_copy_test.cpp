/*
 * Checks that a MaterialSlotCopy puts a private copy of a material into one slot of a renderer and
 * puts the original back when released, but only if the slot still holds that copy.
 */
#include "engine/fx/material_slot_copy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace engine::testing {
namespace {

class MaterialSlotCopyTest : public ::testing::Test {
protected:
    MaterialSlotCopyTest() {
        skin->SetFloat("_ObjectScale", 1.0f);
        renderer->SetSharedMaterials({body, skin});
    }

    // Declared first, so the host exists before the renderer's object is created.
    TestHost host;
    std::shared_ptr<Material> body = std::make_shared<Material>("body", "");
    std::shared_ptr<Material> skin = std::make_shared<Material>("skin", "");
    Renderer* renderer = GameObject::Create("hero")->AddComponent<Renderer>();
};

TEST_F(MaterialSlotCopyTest, TheCopyTakesTheSlotAndTheOriginalComesBackOnRelease) {
    MaterialSlotCopy copy;
    EXPECT_FALSE(copy.Take(*renderer, 2)) << "no such slot";
    ASSERT_TRUE(copy.Take(*renderer, 1));
    EXPECT_FALSE(copy.Take(*renderer, 0)) << "one copy at a time";
    ASSERT_NE(copy.Copy(), nullptr);
    EXPECT_EQ(renderer->sharedMaterials()[1].get(), copy.Copy());
    EXPECT_EQ(renderer->sharedMaterials()[0], body) << "the other slot keeps its material";
    copy.Copy()->SetFloat("_ObjectScale", 1.4f);
    EXPECT_FLOAT_EQ(skin->GetFloat("_ObjectScale"), 1.0f) << "the shared material is untouched";

    // Shares ownership of the copy, so its destroyed flag can still be read after Release has
    // taken it out of the slot.
    const std::shared_ptr<Material> held = renderer->sharedMaterials()[1];
    copy.Release();
    EXPECT_FALSE(copy.IsHeld());
    EXPECT_EQ(renderer->sharedMaterials()[1], skin);
    // The copy is checked only after a step, once the frame has had its chance to carry out the
    // destruction.
    host.Step();
    EXPECT_TRUE(held->IsDestroyed());
}

TEST_F(MaterialSlotCopyTest, ASlotReplacedSinceOrAGoneRendererIsLeftAlone) {
    auto other = std::make_shared<Material>("other", "");
    {
        MaterialSlotCopy copy;
        ASSERT_TRUE(copy.Take(*renderer, 1));
        // The slot changes while the copy is held, and the end of the scope then releases it
        // through the destructor.
        renderer->SetSharedMaterials({body, other});
    }
    EXPECT_EQ(renderer->sharedMaterials()[1], other) << "someone else's material stays";

    MaterialSlotCopy copy;
    ASSERT_TRUE(copy.Take(*renderer, 0));
    // Release now has no renderer to restore and only gives up its hold.
    DestroyImmediate(renderer->gameObject());
    copy.Release();
    EXPECT_FALSE(copy.IsHeld());
}

}  // namespace
}  // namespace engine::testing
