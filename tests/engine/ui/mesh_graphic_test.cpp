/*
 * Draws custom mesh graphics through the UI draw state and checks the triangles that come out. A
 * test puts a graphic on a node stretched over the 1000 x 2000 canvas, captures a UiDrawState and
 * looks up the graphic's item in it. The item holds plain triangle corners, three per triangle,
 * not the shared vertices and indices that the graphic wrote.
 */
#include "engine/ui/mesh_graphic.h"

#include <gtest/gtest.h>

#include "engine/test_host.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_draw_state.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// A triangle over the left half of its rectangle, plus one whose index is out of range.
class HalfTriangle final : public MeshGraphic {
public:
    // Counted inside the const OnPopulateMesh, hence mutable.
    mutable int builds = 0;

protected:
    void OnPopulateMesh(UiVertexHelper& vh) const override {
        ++builds;
        const Rect r = GetPixelAdjustedRect();
        const Color32 c = Color32::From(color());
        vh.AddVert({r.x, r.y, 0}, c, {0, 0});
        vh.AddVert({r.x, r.y + r.height, 0}, c, {0, 1});
        vh.AddVert({r.x + r.width / 2, r.y, 0}, c, {0.5f, 0});
        vh.AddTriangle(0, 1, 2);
        // Just three vertices (0 to 2) exist, so index 3 points past the end.
        vh.AddTriangle(0, 1, 3);
    }
};

class MeshGraphicTest : public ::testing::Test {
protected:
    GameObject* MakeNode(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(canvas, false);
        UIBuilder::Stretch(*object->AddComponent<RectTransform>());
        return object;
    }

    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
};

TEST_F(MeshGraphicTest, TheDrawStateCarriesTheBuiltTrianglesAndRebuildsOnlyWhenDirty) {
    auto* graphic = MakeNode("mesh")->AddComponent<HalfTriangle>();
    graphic->SetColor({1, 0, 0, 0.5f});
    UiDrawState state = UiDrawState::Capture();
    const UiDrawItem* item = state.Find(graphic);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->mesh.size(), 3u) << "the triangle with an index out of range is dropped";
    // The stretched rectangle runs from (-500, -1000) to (500, 1000) about its centre pivot, so
    // the second vertex, top left, is (-500, 1000).
    EXPECT_EQ(item->mesh[1].position, (Vector3{-500, 1000, 0}));
    EXPECT_EQ(item->mesh[2].uv0, (Vector2{0.5f, 0}));
    EXPECT_EQ(item->mesh[0].color.a, 128);

    // The capture has already built the mesh once, so a rebuild of a graphic that is not dirty
    // must leave the count at 1.
    state.Rebuild();
    EXPECT_EQ(graphic->builds, 1);
    graphic->SetVerticesDirty();
    state.Rebuild();
    EXPECT_EQ(graphic->builds, 2);
}

TEST_F(MeshGraphicTest, ARawImageCoversItsRectangleWithItsTexture) {
    auto* image = MakeNode("raw")->AddComponent<RawImage>();
    image->SetTexture("fog");
    const UiDrawState state = UiDrawState::Capture();
    const UiDrawItem* item = state.Find(image);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sprite, "fog");
    // Two triangles of three corners make the rectangle.
    EXPECT_EQ(item->mesh.size(), 6u);
}

}  // namespace
}  // namespace engine::testing
