/*
 * Covers how a canvas's camera enters into UI geometry: which camera events use, how a screen
 * point passes through a camera's view before it is tested against a rectangle, and how a pivot is
 * put at a screen position. Scenes come from UIBuilder's canvases and images, and cameras are made
 * within the tests that need them.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_test_scene.h"

namespace engine {
namespace {

using testing::UIBuilder;

class CanvasRenderModeTest : public ::testing::Test {
protected:
    TestHost host;
    UIBuilder ui;
};

TEST_F(CanvasRenderModeTest, TheEventCameraIsTheRootCanvasCameraInCameraModeOnly) {
    GameObject* root = UIBuilder::MakeCanvas("root", 0);
    GameObject* nested = UIBuilder::MakeCanvas("nested", 5, root);
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    Canvas* rootCanvas = root->GetComponent<Canvas>();
    rootCanvas->SetWorldCamera(camera);
    // The nested canvas has no camera of its own here; its answer follows the root's mode and
    // camera.
    EXPECT_EQ(nested->GetComponent<Canvas>()->EventCamera(), nullptr);  // overlay ignores the camera
    rootCanvas->SetRenderMode(CanvasRenderMode::Camera);
    EXPECT_EQ(nested->GetComponent<Canvas>()->EventCamera(), camera);
    Destroy(camera->gameObject());
    // The destruction is checked after a frame has run; from then on the canvas must report no
    // camera instead of the destroyed one.
    host.Step();
    EXPECT_EQ(rootCanvas->EventCamera(), nullptr);
}

TEST_F(CanvasRenderModeTest, ACameraMapsScreenPointsIntoItsViewBeforeTheRectangleTest) {
    GameObject* root = UIBuilder::MakeCanvas("root", 0);
    RectTransform* box = UIBuilder::MakeImage("box", root)->GetComponent<RectTransform>();
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({0, 0});
    box->SetPivot({0, 0});
    box->SetSizeDelta({100, 100});  // (0, 0) to (100, 100) of the 1000 x 2000 layout space
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    // A screen point maps to (point - (500, 1000)) * 2 in layout space, as the view shows the 1000
    // x 2000 layout in 500 x 1000 pixels. For example, (520, 1020) becomes (40, 40).
    camera->SetPixelRect({500, 1000, 500, 1000});  // the upper right quarter, at half size

    struct Case {
        Vector2 point;
        bool overlay, camera;
    };
    const Case cases[] = {
        {{50, 50}, true, false},      // inside the box on screen, outside the camera's view
        {{520, 1020}, false, true},   // (40, 40) of the layout space
        {{560, 1060}, false, false},  // (120, 120)
    };
    for (const Case& c : cases) {
        // With no camera, the point is used as it stands.
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*box, c.point, nullptr), c.overlay);
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*box, c.point, camera), c.camera);
    }
}

TEST_F(CanvasRenderModeTest, SettingThePivotScreenPositionHonoursTheParentsScale) {
    GameObject* root = UIBuilder::MakeCanvas("root", 0);
    GameObject* holder = UIBuilder::MakeImage("holder", root);
    holder->transform()->SetLocalScale({2, 2, 1});
    RectTransform* item = UIBuilder::MakeImage("item", holder)->GetComponent<RectTransform>();
    item->SetAnchorMin({0.5f, 0.5f});
    item->SetAnchorMax({0.5f, 0.5f});
    item->SetSizeDelta({10, 10});
    RectTransformUtility::SetPivotScreenPosition(*item, {700, 1300});
    const Vector2 placed = RectTransformUtility::PivotScreenPosition(*item);
    EXPECT_NEAR(placed.x, 700, 1e-3f);
    EXPECT_NEAR(placed.y, 1300, 1e-3f);
    // The pivot goes from the screen's centre (500, 1000) to (700, 1300), a move of (200, 300).
    // This check pins the stored value, which the round trip above would not do if both functions
    // ignored the scale.
    EXPECT_EQ(item->anchoredPosition(), (Vector2{100, 150}));  // half the screen move, under scale 2
}

}  // namespace
}  // namespace engine
