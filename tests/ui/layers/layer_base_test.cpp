/*
 * Takes a layer through showing, hiding, sort orders, highlight and reset, and checks its canvas,
 * its canvas group, its events and its stack hooks. The layer keeps a stack of sort orders:
 * SetSortOrder can record a rising one, a plain close drops the last, and a close hides the layer
 * only once none is left. No test steps the host, so every call, the Async ones included, must
 * have taken effect when it returns.
 */
#include "ui/layers/layer_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

// Counts the stack hooks.
class TestLayer : public LayerBase {
public:
    void OnAddToStack() override { ++added; }
    void OnRemoveFromStack() override { ++removed; }
    void OnStackClear() override { ++cleared; }
    int added = 0;
    int removed = 0;
    // Goes up once when the stack becomes empty, by a forced close or by closing the last order;
    // removed is checked after a close that leaves an order behind.
    int cleared = 0;
};

// A layer with its canvas and canvas group on its own object, counting its show and hide events.
class LayerBaseTest : public ::testing::Test {
protected:
    LayerBaseTest() {
        engine::GameObject* object = engine::GameObject::Create("layer");
        canvas = object->AddComponent<engine::Canvas>();
        group = object->AddComponent<engine::CanvasGroup>();
        layer = object->AddComponent<TestLayer>();
        // Canvas and group are handed over here; the Reset test covers the layer finding them on
        // its own object.
        layer->SetCanvas(canvas);
        layer->SetCanvasGroup(group);
        layer->OnShowLayer().AddListener(engine::Delegate<>::Closure([this] { ++shows; }));
        layer->OnHideLayer().AddListener(engine::Delegate<>::Closure([this] { ++hides; }));
    }

    // The canvas and the three canvas group values must change together; a hidden layer that still
    // blocked raycasts would swallow input.
    void ExpectVisible(bool visible) const {
        EXPECT_EQ(canvas->enabled(), visible);
        EXPECT_EQ(group->alpha(), visible ? 1.0f : 0.0f);
        EXPECT_EQ(group->interactable(), visible);
        EXPECT_EQ(group->blocksRaycasts(), visible);
    }

    engine::TestHost host;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    TestLayer* layer = nullptr;
    int shows = 0;
    int hides = 0;
};

TEST_F(LayerBaseTest, HideWithoutEventHidesButTellsNoOne) {
    layer->HideLayerWithoutEvent();
    ExpectVisible(false);
    // Hiding works through the canvas and the group and leaves the object active.
    EXPECT_TRUE(layer->gameObject()->activeSelf());
    EXPECT_EQ(hides, 0);

    // The layer is hidden already, yet this call still raises the hide event.
    layer->HideLayerAsync();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 0);
}

TEST_F(LayerBaseTest, ShowActivatesTheObjectAndRaisesTheShowEventOnce) {
    layer->HideLayerWithoutEvent();
    // The object is switched off as well, so the show has to activate it and not just enable the
    // canvas.
    layer->gameObject()->SetActive(false);

    layer->ShowLayerAsync();
    ExpectVisible(true);
    EXPECT_TRUE(layer->gameObject()->activeInHierarchy());
    EXPECT_EQ(shows, 1);

    layer->HideLayerWithoutEvent();
    layer->ShowLayerWithoutEvent();
    ExpectVisible(true);
    EXPECT_EQ(shows, 1);
}

// With neither canvas nor group set, hiding and showing must not fail, and showing still leaves
// the object active.
TEST_F(LayerBaseTest, LayerWithoutCanvasOrGroupStillShowsAndHides) {
    TestLayer* bare = engine::GameObject::Create("bare")->AddComponent<TestLayer>();
    bare->HideLayerWithoutEvent();
    bare->ShowLayerAsync();
    EXPECT_TRUE(bare->gameObject()->activeInHierarchy());
    EXPECT_EQ(bare->layerType(), LayerType::None);
}

TEST_F(LayerBaseTest, ANeverShownLayerHasOrderZeroAndIsNotActive) {
    EXPECT_EQ(layer->GetSortingOrder(), 0);
    EXPECT_FALSE(layer->IsActive());
}

TEST_F(LayerBaseTest, AForcedCloseEmptiesEveryOrderAndHidesTheLayer) {
    // Each order is higher than the one before, so all three are recorded.
    for (int order : {104, 202, 305}) layer->SetSortOrder(order, true);
    ASSERT_EQ(layer->sortOrderStack(), (std::vector<int>{104, 202, 305}));
    layer->ShowLayerAsync();

    layer->CloseLayerAsync(true);
    EXPECT_TRUE(layer->sortOrderStack().empty());
    EXPECT_EQ(canvas->sortingOrder(), LayerBase::kClosedSortOrder);
    // One clear for the whole stack, not one for each of the three orders.
    EXPECT_EQ(layer->cleared, 1);
    EXPECT_EQ(hides, 1);
    ExpectVisible(false);
}

TEST_F(LayerBaseTest, ACloseWithTwoOrdersDropsToTheLowerOneAndStaysVisible) {
    layer->SetSortOrder(104, true);
    layer->SetSortOrder(202, true);
    layer->ShowLayerAsync();

    // Drops 202 and returns the canvas to 104, with no hide event. The second close finds only
    // 104, empties the stack and hides the layer.
    layer->CloseLayerAsync(false);
    EXPECT_EQ(layer->sortOrderStack(), std::vector<int>{104});
    EXPECT_EQ(canvas->sortingOrder(), 104);
    EXPECT_EQ(layer->removed, 1);
    EXPECT_EQ(hides, 0);
    ExpectVisible(true);

    layer->CloseLayerAsync(false);
    EXPECT_EQ(canvas->sortingOrder(), LayerBase::kClosedSortOrder);
    EXPECT_EQ(layer->cleared, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(LayerBaseTest, SetSortOrderRecordsOnlyRisingNewOrders) {
    layer->SetSortOrder(202, true);
    EXPECT_EQ(layer->added, 1);
    layer->SetSortOrder(150, true);  // below the last: placed, not recorded
    EXPECT_EQ(canvas->sortingOrder(), 150);
    EXPECT_EQ(layer->sortOrderStack(), std::vector<int>{202});

    layer->SetSortOrder(150, true);  // the order already on the canvas: nothing at all
    // Higher than 202, but the false flag keeps it off the stack.
    layer->SetSortOrder(300, false);
    EXPECT_EQ(layer->sortOrderStack(), std::vector<int>{202});
    EXPECT_EQ(layer->added, 1);
    EXPECT_TRUE(layer->IsActive());
}

TEST_F(LayerBaseTest, HighlightRaisesAboveEverythingAndBackOrHidesWithoutAnOrder) {
    // No order is recorded yet, so switching the highlight off has nothing to go back to and hides
    // the layer. With 201 recorded, the same pair of calls returns to 201 and the layer stays
    // visible.
    layer->SetHighLight(true);
    EXPECT_EQ(canvas->sortingOrder(), LayerBase::kHighlightSortOrder);
    ExpectVisible(true);

    layer->SetHighLight(false);
    EXPECT_EQ(canvas->sortingOrder(), LayerBase::kClosedSortOrder);
    ExpectVisible(false);

    layer->SetSortOrder(201, true);
    layer->SetHighLight(true);
    layer->SetHighLight(false);
    EXPECT_EQ(canvas->sortingOrder(), 201);
    ExpectVisible(true);
}

TEST_F(LayerBaseTest, ResetTakesItsOwnCanvasAndHidesAndValidationDeactivatesUnlessKept) {
    engine::GameObject* object = engine::GameObject::Create("fresh");
    auto* ownCanvas = object->AddComponent<engine::Canvas>();
    auto* ownGroup = object->AddComponent<engine::CanvasGroup>();
    auto* fresh = object->AddComponent<TestLayer>();
    fresh->Reset();
    EXPECT_EQ(fresh->canvas(), ownCanvas);
    EXPECT_EQ(fresh->canvasGroup(), ownGroup);
    EXPECT_TRUE(ownCanvas->overrideSorting());
    EXPECT_FALSE(ownCanvas->enabled());
    EXPECT_EQ(ownGroup->alpha(), 0.0f);
    EXPECT_FALSE(ownGroup->blocksRaycasts());

    // Validation switches the object off unless this flag is set; the same object is validated
    // both ways.
    fresh->keepPreActive = true;
    fresh->OnValidate();
    EXPECT_TRUE(object->activeSelf());
    fresh->keepPreActive = false;
    fresh->OnValidate();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game
