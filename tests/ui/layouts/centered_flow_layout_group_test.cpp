/*
 * Checks how a flow group packs children into rows, aligns them, and copes with more rows than its
 * container holds, either by scrolling inside a viewport or by pushing neighbouring objects apart.
 * The usual order is MakeFlow, further setters, Wake, children, Layout: the group is added while
 * the container is inactive, so it starts up with those settings in place. Layout rebuilds
 * synchronously, so results can be read without stepping a frame. The expected numbers rest on a
 * gap of 20 between children and between rows, which no test here sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/layout_change_table.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_test_scene.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui/layouts/centered_flow_layout_group.h"

namespace game::testing {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::testing::LayoutScene;

// A flow group on a container of the given size, configured before it wakes.
struct FlowTest : ::testing::Test {
    // Declared before the scene because members are built in order and destroyed in reverse, so
    // the host exists for the scene's whole life.
    engine::TestHost host;
    LayoutScene scene;
    CenteredFlowLayoutGroup* flow = nullptr;

    // Leaves the container inactive, so the caller can add settings before calling Wake. The flow
    // pointer is replaced on each call, and a second call in one test needs the previous group
    // destroyed first.
    void MakeFlow(Vector2 size, int maxVisibleRows) {
        scene.container->SetActive(false);
        scene.container->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        flow = scene.container->AddComponent<CenteredFlowLayoutGroup>();
        flow->SetMaxVisibleRows(maxVisibleRows);
    }
    void Wake() { scene.container->SetActive(true); }
    std::vector<engine::GameObject*> AddChildren(int count, Vector2 size) {
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < count; ++i) made.push_back(LayoutScene::AddChild(scene.container, size));
        return made;
    }
    void Layout() {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *scene.container->GetComponent<engine::RectTransform>());
    }
    // Reflects the rows as the last layout left them, so it is read after Layout.
    std::vector<int> RowCounts() const {
        std::vector<int> counts;
        for (const auto& row : flow->rows()) counts.push_back(row.Count);
        return counts;
    }
};

TEST_F(FlowTest, RowsWrapWhenTheNextChildDoesNotFitOrTheRowIsFull) {
    struct Case {
        const char* what;
        float width;
        int maxPerRow;
        std::vector<float> childWidths;
        std::vector<int> rows;
    };
    // A row of n children of width 150 needs 150n + 20(n - 1): three take 490 and four take 660.
    // So 500 holds three, and 490 holds them with nothing to spare. A maxPerRow of 0 sets no
    // limit. In the last case 100 + 20 + 600 exceeds 500, so the wide child starts a row, and the
    // child after it cannot join that row either.
    const Case cases[] = {
        {"rows of three at 500 / 150", 500, 0, {150, 150, 150, 150, 150, 150, 150}, {3, 3, 1}},
        {"exactly filling fits by the tolerance", 490, 0, {150, 150, 150}, {3}},
        {"maxPerRow wraps early", 500, 2, {150, 150, 150}, {2, 1}},
        {"a child wider than the container sits alone", 500, 0, {100, 600, 100}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The cases share one container, so children of the previous case would otherwise be
        // counted in this one's rows. Immediate destruction lowers childCount at once, which is
        // what lets the loop end.
        for (engine::Transform* child = scene.container->transform(); child->childCount() > 0;)
            engine::DestroyImmediate(child->GetChild(0)->gameObject());
        MakeFlow({c.width, 400}, 0);
        flow->SetMaxPerRow(c.maxPerRow);
        Wake();
        for (const float width : c.childWidths) LayoutScene::AddChild(scene.container, {width, 50});
        Layout();
        EXPECT_EQ(RowCounts(), c.rows) << c.what;
        // Removes the group so that the next MakeFlow adds its own to a container without one.
        engine::DestroyImmediate(flow);
    }
}

TEST_F(FlowTest, RowsAreAlignedAndTheirChildrenCentredVertically) {
    MakeFlow({500, 400}, 0);
    Wake();
    flow->SetChildAlignment(engine::TextAnchor::UpperCenter);
    std::vector<engine::GameObject*> children = AddChildren(3, {150, 50});
    children.push_back(LayoutScene::AddChild(scene.container, {100, 30}));
    Layout();
    // The first row is 3 * 150 + 2 * 20 = 490 wide, leaving 10 to split, so it starts at x 5 and
    // its third child at 5 + 2 * 170 = 345. The lone fourth child is centred by itself at (500 -
    // 100) / 2 = 200, one row and one gap down at 50 + 20 = 70.
    EXPECT_EQ(LayoutScene::Placed(children[0]), (Rect{5, 0, 150, 50}));
    EXPECT_EQ(LayoutScene::Placed(children[2]), (Rect{345, 0, 150, 50}));
    EXPECT_EQ(LayoutScene::Placed(children[3]), (Rect{200, 70, 100, 30}));
}

TEST_F(FlowTest, BuiltViewportShowsTwoRowsAndScrollsToTheTopOnANewRow) {
    MakeFlow({500, 100}, 2);
    Wake();
    // Fatal on failure, because the lines below dereference the viewport and the scroll view.
    ASSERT_TRUE(flow->IsScrolling());
    engine::RectTransform* viewport = flow->viewport();
    EXPECT_EQ(viewport->name(), "container_Viewport");
    // Waking puts the viewport between the container and its former parent, so the container
    // becomes the scrolled content.
    EXPECT_EQ(scene.container->transform()->parent(), viewport->transform());
    EXPECT_NE(viewport->gameObject()->GetComponent<engine::RectMask2D>(), nullptr);
    EXPECT_EQ(flow->scrollRect()->content(), scene.container->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(flow->scrollRect()->horizontal());

    AddChildren(13, {150, 50});  // five rows
    Layout();
    EXPECT_FLOAT_EQ(viewport->rect().height, 50 + 20 + 50);
    EXPECT_FLOAT_EQ(scene.container->GetComponent<engine::RectTransform>()->rect().height, 5 * 50 + 4 * 20);
    // Starts from the bottom, so that keeping the position (0) and jumping to the top (1) give
    // different readings.
    flow->scrollRect()->SetVerticalNormalizedPosition(0);
    Layout();
    EXPECT_FLOAT_EQ(flow->scrollRect()->verticalNormalizedPosition(), 0) << "same rows: stays";
    // Sixteen children at three per row make six rows, one more than the thirteen before. The jump
    // depends on that change in the row count.
    AddChildren(3, {150, 50});
    Layout();
    EXPECT_FLOAT_EQ(flow->scrollRect()->verticalNormalizedPosition(), 1) << "a new row: back to the top";
}

TEST_F(FlowTest, OverflowMovesNeighboursByTheUpShareAndBackWhenEmpty) {
    engine::GameObject* above = scene.MakeContainer({10, 10});
    engine::GameObject* below = scene.MakeContainer({10, 10});
    above->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
    below->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
    MakeFlow({500, 100}, 0);
    flow->SetMoveUpOnGrow({above->GetComponent<engine::RectTransform>()});
    flow->SetMoveDownOnGrow({below->GetComponent<engine::RectTransform>()});
    flow->SetUpShare(0.25f);
    flow->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    Wake();
    std::vector<engine::GameObject*> children = AddChildren(6, {150, 50});
    Layout();
    // The first row stays centred (y 25); the second extends below: 145 of rows in 100, overflow 45.
    EXPECT_FLOAT_EQ(LayoutScene::Placed(children[0]).y, 25);
    // The overflow of 45 is split by the up share: 0.25 of it lifts the upper neighbour by 11.25
    // to 311.25, and the remaining 0.75 lowers the other by 33.75 to -333.75.
    EXPECT_FLOAT_EQ(above->GetComponent<engine::RectTransform>()->anchoredPosition().y, 300 + 0.25f * 45);
    EXPECT_FLOAT_EQ(below->GetComponent<engine::RectTransform>()->anchoredPosition().y, -300 - 0.75f * 45);

    // Inactive children take no part in the layout, so the overflow falls to zero. The neighbours
    // must return to exactly where they began, which shows that the shift is not accumulated from
    // one layout to the next.
    for (engine::GameObject* child : children) child->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(above->GetComponent<engine::RectTransform>()->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(below->GetComponent<engine::RectTransform>()->anchoredPosition().y, -300);
}

// Children keep their sizes in a flow, so a label's preferred size does not move them.
TEST(CenteredFlowChangeTest, LaysOutAgainByTheNextDrawAfterAChildOrSizeChange) {
    engine::TestHost host;
    engine::testing::ExpectEveryChangeLaidOutByTheNextDraw(
        [](LayoutScene& s) {
            s.container->SetActive(false);
            auto* flow = s.container->AddComponent<CenteredFlowLayoutGroup>();
            flow->SetMaxVisibleRows(0);
            flow->SetChildAlignment(engine::TextAnchor::MiddleCenter);
            s.container->SetActive(true);
        },
        {"a child's text set"});
}

}  // namespace
}  // namespace game::testing
