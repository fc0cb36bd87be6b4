/*
 * Changes rectangles after they are placed, through their offsets, their parent and the mapping
 * between screen and local points, and checks where they end up on the 1000 x 2000 screen. The
 * fixture supplies a root canvas, and MakeRect hangs new rectangles below it or below one another.
 * Turned and scaled rectangles are compared by their four screen corners within a small tolerance,
 * as their positions come from rounded trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Corners are compared index by index, so the same outline listed from another starting corner
// would fail.
void ExpectSameCorners(const ScreenCorners& actual, const ScreenCorners& expected) {
    for (size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i]);
}

struct ParentWatcher final : Behaviour {
    void OnTransformParentChanged() override { ++changes; }
    int changes = 0;
};

class RectTransformEditTest : public ::testing::Test {
protected:
    RectTransform* MakeRect(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent, false);
        return object->AddComponent<RectTransform>();
    }

    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
};

TEST_F(RectTransformEditTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rect = MakeRect("bar", canvas);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.25f, 0});
    rect->SetSizeDelta({-40, 200});
    rect->SetAnchoredPosition({10, 30});
    // An offset is the distance of a corner from its anchor. Here the minimum is 10 - (-40 * 0.25)
    // = 20 and the maximum is 10 + (-40 * 0.75) = -20 across; upwards they are 30 and 30 + 200 =
    // 230.
    ExpectNear(rect->offsetMin(), {20, 30});
    ExpectNear(rect->offsetMax(), {-20, 230});

    rect->SetOffsetMin({50, 60});
    ExpectNear(rect->offsetMin(), {50, 60});
    ExpectNear(rect->offsetMax(), {-20, 230});
    // The right edge stays at 1000 - 20 = 980 and the top at 230, leaving 980 - 50 = 930 by 230 -
    // 60 = 170.
    EXPECT_EQ(rect->GetScreenRect(), (Rect{50, 60, 930, 170}));
    rect->SetOffsetMax({0, 100});
    ExpectNear(rect->offsetMin(), {50, 60});
    EXPECT_EQ(rect->GetScreenRect(), (Rect{50, 60, 950, 40}));
}

TEST_F(RectTransformEditTest, ScreenPointsMapToLocalAndBackThroughTurnsAndScales) {
    RectTransform* panel = MakeRect("panel", canvas);
    panel->SetSizeDelta({400, 200});
    panel->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 90));
    panel->transform()->SetLocalScale({2, 2, 1});
    const auto local = panel->ScreenPointToLocal({500, 1100});  // 100 above the pivot at the centre
    ASSERT_TRUE(local.has_value());
    // Undoing the quarter turn takes (0, 100) to (100, 0), and undoing the scale of 2 halves that.
    ExpectNear(*local, {50, 0});
    ExpectNear(panel->LocalPointToScreen(*local), {500, 1100});

    // A zero scale flattens the panel to a line, so the mapping has no inverse and the result is
    // empty.
    panel->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(panel->ScreenPointToLocal({500, 1100}).has_value());
}

TEST_F(RectTransformEditTest, SetParentKeepsTheDrawnPlaceOnlyWhenAsked) {
    RectTransform* left = MakeRect("left", canvas);
    left->SetAnchorMin({0, 0});
    left->SetAnchorMax({0.5f, 1});
    left->SetSizeDelta({0, 0});
    RectTransform* right = MakeRect("right", canvas);
    right->SetAnchorMin({0.5f, 0});
    right->SetAnchorMax({1, 0.5f});
    right->SetSizeDelta({0, 0});
    right->transform()->SetLocalScale({0.5f, 0.5f, 1});
    right->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 30));

    RectTransform* item = MakeRect("item", left->gameObject());
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({1, 1});
    item->SetPivot({0, 1});
    item->SetSizeDelta({-20, 80});
    item->transform()->SetLocalRotation(VectorMath::Euler(0, 0, -10));
    // Added once the item already hangs under left, so that first parenting is not counted.
    auto* watcher = item->gameObject()->AddComponent<ParentWatcher>();

    const ScreenCorners before = item->GetScreenCorners();
    item->SetParent(right->transform(), true);
    EXPECT_EQ(item->parentRect(), right);
    ExpectSameCorners(item->GetScreenCorners(), before);
    EXPECT_EQ(watcher->changes, 1);

    const Vector2 sizeDelta = item->sizeDelta();
    const Vector2 position = item->anchoredPosition();
    // Without keeping the place, the layout fields stay as they are and the item is drawn wherever
    // they put it under left.
    item->SetParent(left->transform(), false);
    EXPECT_EQ(item->sizeDelta(), sizeDelta);
    EXPECT_EQ(item->anchoredPosition(), position);
    EXPECT_EQ(watcher->changes, 2);

    // The item has moved since the first snapshot, so the next move needs a new one to compare
    // with.
    const ScreenCorners underLeft = item->GetScreenCorners();
    item->SetParent(nullptr, true);  // a root without a canvas lies in the screen
    EXPECT_EQ(item->parentRect(), nullptr);
    ExpectSameCorners(item->GetScreenCorners(), underLeft);
    EXPECT_EQ(watcher->changes, 3);
}

}  // namespace
}  // namespace engine::testing
