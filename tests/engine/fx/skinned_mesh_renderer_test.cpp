/*
 * Builds a small skeleton and checks the bone list that a skinned renderer derives from its root
 * bone. The list starts with the root and goes on through its descendants, and cloning the model
 * makes it point into the clone's own hierarchy.
 */
#include "engine/fx/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(SkinnedMeshRendererTest, BonesAreTheRootBoneAndItsHierarchyAndFollowACopy) {
    TestHost host;
    GameObject* model = GameObject::Create("model");
    GameObject* hips = GameObject::Create("Hips");
    GameObject* spine = GameObject::Create("Spine");
    GameObject* leg = GameObject::Create("Leg");
    hips->transform()->SetParent(model->transform(), false);
    spine->transform()->SetParent(hips->transform(), false);
    leg->transform()->SetParent(hips->transform(), false);
    auto* skin = model->AddComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(skin->bones().empty()) << "no skeleton";

    GameObject* copySource = Instantiate(*model);
    auto* fresh = copySource->GetComponent<SkinnedMeshRenderer>();
    // Only this instance gets a root bone. Its list is then Hips, Spine, Leg, with children in the
    // order they were attached.
    fresh->rootBone = copySource->transform()->Find("Hips");
    ASSERT_EQ(fresh->bones().size(), 3u);
    EXPECT_EQ(fresh->bones()[1].Get()->gameObject()->name(), "Spine");

    GameObject* copy = Instantiate(*copySource);
    const auto& copied = copy->GetComponent<SkinnedMeshRenderer>()->bones();
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_TRUE(copied[0].Get()->IsChildOf(copy->transform())) << "the copy's own bones";

    // Takes effect at once, with no step needed. The entry stays in the list and reads as null, so
    // users of the list must check each bone.
    DestroyImmediate(copySource->transform()->Find("Hips/Leg")->gameObject());
    EXPECT_EQ(fresh->bones()[2].Get(), nullptr) << "a destroyed bone reads as null";
}

}  // namespace
}  // namespace engine::testing
