/*
 * Checks how components next to an Image change what is drawn: mesh modifiers rewrite its vertices
 * and a material modifier swaps its material. Small test components count their calls or record
 * what they were given. A mesh is rebuilt during a capture if something has marked it as changed,
 * so the tests change the image, call Drawn(), and read both the returned item and the counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/fx/material.h"
#include "engine/test_host.h"
#include "engine/ui/ui_draw_state.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// Moves every vertex right by its shift and counts its calls.
class Shift : public Behaviour, public UiMeshModifier {
public:
    void ModifyMesh(std::vector<UiVertex>& triangles) override {
        ++meshes;
        for (UiVertex& vertex : triangles) vertex.position.x += shift;
    }
    void OnRectTransformDimensionsChange() override { ++resizes; }
    float shift = 0;
    int meshes = 0;
    int resizes = 0;
};

// Doubles the mesh: a copy of every vertex follows the list, marked in uv1.z.
class Duplicate : public Behaviour, public UiMeshModifier {
public:
    void ModifyMesh(std::vector<UiVertex>& triangles) override {
        // Taken before the loop, because push_back grows the list; testing against the live size
        // would never end.
        const size_t count = triangles.size();
        for (size_t i = 0; i < count; ++i) {
            UiVertex copy = triangles[i];
            copy.uv1.z = 1;
            triangles.push_back(copy);
        }
    }
};

class Swap : public Behaviour, public UiMaterialModifier {
public:
    // The caller gets a raw pointer, while replacement keeps the ownership.
    const Material* GetModifiedMaterial(const Material* base) override {
        seen = base;
        return replacement.get();
    }
    const Material* seen = nullptr;
    std::shared_ptr<Material> replacement = std::make_shared<Material>("swapped", "");
};

class UiMeshModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = UIBuilder::MakeImage("image", UIBuilder::MakeCanvas("canvas", 0));
        object->GetComponent<RectTransform>()->SetAnchorMax({0.1f, 0.05f});  // 100 x 100 in the corner
    }

    // Returns a copy of the item, because the state it comes from ends with this function; each
    // call is a new capture.
    UiDrawItem Drawn() {
        const UiDrawState state = UiDrawState::Capture();
        return state.items().back();
    }

    TestHost host;
    UIBuilder ui;
    GameObject* object = nullptr;
};

TEST_F(UiMeshModifierTest, ModifiersRewriteTheRectangleMeshInComponentOrderOnlyWhenItIsRebuilt) {
    ASSERT_EQ(Drawn().mesh.size(), 6u);  // the rectangle as two triangles
    // Positions are relative to the pivot in the middle, so a 100 x 100 rectangle runs from -50 to
    // 50.
    EXPECT_EQ(Drawn().mesh[0].position, (Vector3{-50, -50, 0}));
    EXPECT_EQ(Drawn().mesh[2].uv0, (Vector2{1, 1}));

    auto* shift = object->AddComponent<Shift>();
    shift->shift = 5;
    object->AddComponent<Duplicate>();
    // Writing shift is a plain field store that marks nothing, and the draws above have already
    // built the mesh, so the rebuild is asked for here.
    object->GetComponent<Image>()->SetVerticesDirty();
    const UiDrawItem item = Drawn();
    ASSERT_EQ(item.mesh.size(), 12u);
    EXPECT_EQ(item.mesh[0].position.x, -45);
    EXPECT_EQ(item.mesh[6].position.x, -45);  // shifted before it was copied
    EXPECT_EQ(item.mesh[6].uv1.z, 1);
    EXPECT_EQ(shift->meshes, 1);
    (void)Drawn();
    EXPECT_EQ(shift->meshes, 1);  // unchanged: not rebuilt
    object->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    EXPECT_EQ(Drawn().mesh[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shift->meshes, 2);
}

TEST_F(UiMeshModifierTest, ResizingCallsTheDimensionsHookBeforeTheRebuild) {
    auto* shift = object->AddComponent<Shift>();
    (void)Drawn();
    // A baseline, since the hook may already have run by the end of the first draw.
    const int resizes = shift->resizes;
    object->GetComponent<RectTransform>()->SetAnchorMax({0.2f, 0.05f});
    // 0.2 of the 1000-wide screen is 200, so the left edge is 100 from the middle.
    EXPECT_EQ(Drawn().mesh[0].position.x, -100);
    EXPECT_EQ(shift->resizes, resizes + 1);
    (void)Drawn();
    EXPECT_EQ(shift->resizes, resizes + 1);
}

TEST_F(UiMeshModifierTest, MaterialModifiersChooseWhatIsDrawnAndADestroyedMaterialFallsBack) {
    auto own = std::make_shared<const Material>("own", "");
    object->GetComponent<Image>()->SetMaterial(own);
    auto* swap = object->AddComponent<Swap>();
    EXPECT_EQ(Drawn().material, swap->replacement.get());
    EXPECT_EQ(swap->seen, own.get());
    swap->replacement->Destroy();
    // The shared pointer still holds the object, so the modifier goes on returning it; once
    // destroyed, it shows up in the item as null.
    host.Step();
    EXPECT_EQ(Drawn().material, nullptr);
}

}  // namespace
}  // namespace engine::testing
