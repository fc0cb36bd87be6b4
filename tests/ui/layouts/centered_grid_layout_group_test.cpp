/*
 * Checks where a grid group puts its cells: centred or aligned as a block, with a short last row
 * centred or not, and with cells shrunk to fit or kept at full size. The fixture adds the group to
 * a 600 x 400 container, tests set its properties and add cells, and Layout rebuilds at once so
 * ExpectCell can compare placed rectangles. Only children made through AddCells are indexed, so
 * others can be added without shifting the numbering.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/test_host.h"
#include "engine/ui/layout_change_table.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_test_scene.h"
#include "ui/layouts/centered_grid_layout_group.h"

namespace game::testing {
namespace {

using engine::GridLayoutGroup;
using engine::Rect;
using engine::testing::LayoutScene;

struct CenteredGridTest : ::testing::Test {
    engine::TestHost host;
    LayoutScene scene;  // a 600 x 400 container
    // The initialisers run in declaration order, so the host and the scene must stay above this
    // line.
    CenteredGridLayoutGroup* grid = scene.container->AddComponent<CenteredGridLayoutGroup>();
    std::vector<engine::GameObject*> cells;

    void AddCells(int count) {
        for (int i = 0; i < count; ++i) cells.push_back(LayoutScene::AddChild(scene.container, {10, 10}));
    }
    void Layout() {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *scene.container->GetComponent<engine::RectTransform>());
    }
    // Compares within a thousandth, since centring and shrinking divide floats. The label and
    // index tell failing cells apart.
    void ExpectCell(size_t index, Rect expected, const char* what) {
        const Rect placed = LayoutScene::Placed(cells[index]);
        EXPECT_NEAR(placed.x, expected.x, 1e-3f) << what << " #" << index;
        EXPECT_NEAR(placed.y, expected.y, 1e-3f) << what << " #" << index;
        EXPECT_NEAR(placed.width, expected.width, 1e-3f) << what << " #" << index;
        EXPECT_NEAR(placed.height, expected.height, 1e-3f) << what << " #" << index;
    }
};

TEST_F(CenteredGridTest, SevenInThreeColumnsCentreTheGridAndTheLastRow) {
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    AddCells(7);
    // Neither this inactive child nor the next one, which ignores layout, may count. With nine
    // children the last row would be full, and cell 6 would sit at x 140 instead of 250.
    LayoutScene::AddChild(scene.container, {10, 10})->SetActive(false);
    LayoutScene::AddChild(scene.container, {10, 10}, 5)
        ->GetComponent<engine::LayoutElement>()
        ->SetIgnoreLayout(true);
    Layout();
    // The 320 x 170 grid is centred in 600 x 400: it starts at (140, 115).
    ExpectCell(0, {140, 115, 100, 50}, "first row");
    // Columns are 110 apart and rows 60 apart. Cell 5 is in column 2 of row 1, at 140 + 220 and
    // 115 + 60. Cell 6 is alone in row 2, so it moves one column right of 140.
    ExpectCell(5, {360, 175, 100, 50}, "second row");
    ExpectCell(6, {250, 235, 100, 50}, "alone on the last row, under the middle column");

    grid->SetCenterLastRow(false);
    Layout();
    ExpectCell(6, {140, 235, 100, 50}, "without centring the last row");
}

TEST_F(CenteredGridTest, ShrinksAllCellsByOneFactorNeverBelowAHundredth) {
    struct Case {
        const char* what;
        engine::Vector2 container;
        Rect first;
        Rect last;
    };
    // Four 100 x 100 cells: in 100 x 100 the best is two by two at half size.
    const Case cases[] = {
        {"half size, two by two", {100, 100}, {0, 0, 50, 50}, {50, 50, 50, 50}},
        {"never below 0.01", {1, 1}, {-0.5f, -0.5f, 1, 1}, {0.5f, 0.5f, 1, 1}},
    };
    grid->SetCellSize({100, 100});
    AddCells(4);
    // The same group is resized between cases. A cell of 1 in the second case shows that the
    // factor applies to the configured 100, not to the 50 left by the first.
    for (const Case& c : cases) {
        scene.container->GetComponent<engine::RectTransform>()->SetSizeDelta(c.container);
        Layout();
        ExpectCell(0, c.first, c.what);
        ExpectCell(3, c.last, c.what);
    }
}

TEST_F(CenteredGridTest, WithoutShrinkingANarrowContainerGetsOneColumn) {
    grid->SetAutoControlChildSize(false);
    grid->SetCellSize({100, 50});
    scene.container->GetComponent<engine::RectTransform>()->SetSizeDelta({150, 400});
    AddCells(3);
    Layout();
    // One column leaves (150 - 100) / 2 = 25 on each side. Three rows of 50 are centred in 400
    // from y 125, so the third starts at 225.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(LayoutScene::Placed(cells[i]).x, 25) << i;
    EXPECT_FLOAT_EQ(LayoutScene::Placed(cells[2]).y, 225);
}

TEST_F(CenteredGridTest, UncentredGridFollowsTheLowerRightAlignment) {
    grid->SetCenterGrid(false);
    grid->SetChildAlignment(engine::TextAnchor::LowerRight);
    // The order is left, right, top, bottom: the right 20 and the bottom 40 give the corner at 600
    // - 20 and 400 - 40.
    grid->SetPadding({10, 20, 30, 40});
    grid->SetCellSize({100, 50});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    AddCells(4);
    Layout();
    // The 200 x 100 grid ends at the padded area's lower-right corner (580, 360).
    ExpectCell(0, {380, 260, 100, 50}, "upper-left cell");
    ExpectCell(3, {480, 310, 100, 50}, "lower-right cell");
}

TEST(CenteredGridChangeTest, LaysOutAgainByTheNextDrawAfterAChildOrSizeChange) {
    engine::TestHost host;
    // The names at the end are changes that need not move anything here: cells take the group's
    // cell size, so a child's own size or text has no effect on placement.
    engine::testing::ExpectEveryChangeLaidOutByTheNextDraw(
        [](LayoutScene& s) {
            auto* grid = s.container->AddComponent<CenteredGridLayoutGroup>();
            grid->SetCellSize({100, 50});
            grid->SetSpacing({10, 10});
        },
        {"a child resized", "a child's text set"});
}

}  // namespace
}  // namespace game::testing
