/*
 * Lays out children under vertical, horizontal and grid groups in a 600 x 400 container and
 * compares them with positions worked out by hand. Some tests force a rebuild, while others let
 * UiDrawState::Capture() lay out whatever the setters marked. Rectangles are measured from the
 * container's upper left corner, with y growing downwards. A shared table of changes is also run
 * against several group setups.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/test_host.h"
#include "engine/text/font.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "engine/ui/vertical_layout_group.h"
#include "layout_change_table.h"
#include "layout_test_scene.h"

namespace engine::testing {
namespace {

void ExpectPlaced(const GameObject* child, Rect expected, const char* what) {
    const Rect placed = LayoutScene::Placed(child);
    EXPECT_NEAR(placed.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(placed.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(placed.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(placed.height, expected.height, 1e-3f) << what;
}

// The host is declared before the scene because the scene's objects need it while they are created
// and destroyed.
struct LayoutGroupTest : ::testing::Test {
    TestHost test;
    LayoutScene scene;
    RectTransform& containerRect() { return *scene.container->GetComponent<RectTransform>(); }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenInsidePaddingAndFitterTakesItsPreferredHeight) {
    auto* group = scene.container->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: children start at x = 10 and are 600 - 10 - 20 = 570 wide, and the
    // first stands at y = 5.
    group->SetPadding({10, 20, 5, 7});
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    std::vector<GameObject*> children;
    for (const float height : {40.0f, 50.0f, 60.0f})
        children.push_back(LayoutScene::AddChild(scene.container, {50, 50}, height));
    // This child and the next must take no room. Each one counted by mistake would add 90 + 10 to
    // the expected height of 182.
    LayoutScene::AddChild(scene.container, {50, 50}, 90)->SetActive(false);
    LayoutScene::AddChild(scene.container, {50, 50}, 90)
        ->GetComponent<LayoutElement>()
        ->SetIgnoreLayout(true);
    scene.container->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    LayoutRebuilder::ForceRebuildLayoutImmediate(containerRect());

    // Each child starts after the one above plus the spacing: 5 + 40 + 10 = 55, then 55 + 50 + 10
    // = 115.
    ExpectPlaced(children[0], {10, 5, 570, 40}, "first");
    ExpectPlaced(children[1], {10, 55, 570, 50}, "second");
    ExpectPlaced(children[2], {10, 115, 570, 60}, "third");
    EXPECT_FLOAT_EQ(containerRect().rect().height, 5 + 40 + 10 + 50 + 10 + 60 + 7);
    // Axis 1 is the vertical one.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(containerRect(), 1), 182);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSurplusByFlexibleSizeOrAlignsFixedChildren) {
    auto* group = scene.container->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(20);
    GameObject* a = LayoutScene::AddChild(scene.container, {100, 80});
    GameObject* b = LayoutScene::AddChild(scene.container, {100, 80});
    a->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    b->AddComponent<LayoutElement>()->SetPreferredWidth(200);
    // One share of the surplus is 280 / 4 = 70, so a gets 100 + 70 = 170 and b gets 200 + 3 * 70 =
    // 410, starting at 170 + 20 = 190.
    b->GetComponent<LayoutElement>()->SetFlexibleWidth(3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(containerRect());
    // Surplus 600 - 320 = 280 over flexible 1 (forced) + 3.
    ExpectPlaced(a, {0, 0, 170, 400}, "force-expanded");
    ExpectPlaced(b, {190, 0, 410, 400}, "flexible 3");

    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(TextAnchor::LowerRight);
    // Without child control the group reads each rectangle's own size, and the first rebuild has
    // overwritten those, so they are set again.
    for (GameObject* child : {a, b}) child->GetComponent<RectTransform>()->SetSizeDelta({100, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(containerRect());
    // The row is 100 + 20 + 100 = 220 wide, so it starts at 600 - 220 = 380; the top edge is at
    // 400 - 80 = 320.
    ExpectPlaced(a, {380, 320, 100, 80}, "aligned right and down");
    ExpectPlaced(b, {500, 320, 100, 80}, "own size kept");
}

TEST_F(LayoutGroupTest, GridFillsCellsFromTheStartCornerAndReportsItsRows) {
    auto* grid = scene.container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells in two columns make three rows, 3 * 50 + 2 * 5 = 160 high. The fourth cell is in
    // the second column and row, at (100 + 10, 50 + 5).
    grid->SetConstraintCount(2);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(LayoutScene::AddChild(scene.container, {10, 10}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(containerRect());
    ExpectPlaced(cells[0], {0, 0, 100, 50}, "first");
    ExpectPlaced(cells[3], {110, 55, 100, 50}, "fourth");
    ExpectPlaced(cells[4], {0, 110, 100, 50}, "fifth");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(containerRect(), 1), 160);

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(containerRect());
    // The block of 210 x 160 is centred in 600 x 400: it starts at (195, 120).
    ExpectPlaced(cells[0], {305, 230, 100, 50}, "first from the lower right");
    ExpectPlaced(cells[4], {305, 120, 100, 50}, "fifth on the top row");
}

TEST_F(LayoutGroupTest, SettersMarkTheLayoutWhichRebuildsBeforeTheNextDraw) {
    auto* group = scene.container->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    GameObject* first = LayoutScene::AddChild(scene.container, {50, 50}, 30);
    GameObject* second = LayoutScene::AddChild(scene.container, {50, 50}, 30);
    // No rebuild is forced in this test; the capture itself has to lay out the container.
    UiDrawState::Capture();
    ExpectPlaced(second, {0, 30, 600, 30}, "built before the draw");

    // Group and element setters mark the layout; the next capture applies the change.
    group->SetSpacing(5);
    UiDrawState::Capture();
    ExpectPlaced(second, {0, 35, 600, 30}, "marked by the group's setter");
    // The second child moves to 60 + 5 = 65.
    first->GetComponent<LayoutElement>()->SetPreferredHeight(60);
    UiDrawState::Capture();
    ExpectPlaced(second, {0, 65, 600, 30}, "marked by the element's setter");
    // With its element disabled the first child reports no preferred height and shrinks to 0, so
    // only the spacing of 5 remains above the second.
    first->GetComponent<LayoutElement>()->SetEnabled(false);
    UiDrawState::Capture();
    ExpectPlaced(second, {0, 5, 600, 30}, "marked by disabling the element");
}

TEST(LayoutGroupChangeTest, EveryGroupLaysOutAgainByTheNextDrawAfterAChildOrSizeChange) {
    TestHost test;
    struct Group {
        const char* name;
        MakeLayoutGroup make;
        // Names must match those in the change table exactly; a change not listed here has to move
        // or resize some child.
        std::set<std::string> ignored;
    };
    const Group groups[] = {
        {"horizontal, children at their own sizes",
         [](LayoutScene& s) {
             auto* group = s.container->AddComponent<HorizontalLayoutGroup>();
             group->SetSpacing(10);
             // Children keep their own sizes, so the label's preferred width is never read and a
             // longer text moves nothing.
             group->SetChildControlWidth(false);
             group->SetChildControlHeight(false);
             group->SetChildForceExpandWidth(false);
             group->SetChildForceExpandHeight(false);
             // Centring matters for the widened container: children of fixed size packed to the
             // left would stay put, and the table would report that nothing moved.
             group->SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {"a child's text set"}},
        {"vertical, widths from the preferred sizes",
         [](LayoutScene& s) {
             auto* group = s.container->AddComponent<VerticalLayoutGroup>();
             group->SetSpacing(10);
             // Only the height is left to the children. The width still follows the preferred
             // size, so a longer label must resize its child and no change is ignored.
             group->SetChildControlHeight(false);
             group->SetChildForceExpandWidth(false);
             group->SetChildForceExpandHeight(false);
             group->SetChildAlignment(TextAnchor::UpperCenter);
         },
         {}},
        {"grid",
         [](LayoutScene& s) {
             auto* grid = s.container->AddComponent<GridLayoutGroup>();
             // Every cell gets this size whatever the child's own size or text, which is why both
             // of those changes are ignored for the grid.
             grid->SetCellSize({100, 50});
             grid->SetSpacing({10, 10});
             grid->SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {"a child resized", "a child's text set"}},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        ExpectEveryChangeLaidOutByTheNextDraw(group.make, group.ignored);
    }
}

TEST_F(LayoutGroupTest, LabelReportsItsTextSizeToAFitter) {
    if (Font::Default() == nullptr) GTEST_SKIP() << "no default font";
    GameObject* object = LayoutScene::AddChild(scene.container, {10, 10});
    auto* label = object->AddComponent<Text>();
    // Without wrapping the label asks for the width of its whole line instead of breaking it to
    // fit the 10 units it starts with.
    label->SetWrap(false);
    label->SetText("Hello layout");
    auto* fitter = object->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const Vector2 wanted = label->preferredSize();
    // Makes sure the fitter has to change the width; otherwise the check below could pass with the
    // size the child began with.
    ASSERT_GT(wanted.x, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*object->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(object->GetComponent<RectTransform>()->rect().width, wanted.x);
    EXPECT_FLOAT_EQ(object->GetComponent<RectTransform>()->rect().height, wanted.y);
}

}  // namespace
}  // namespace engine::testing
