/*
 * Checks the arithmetic that turns a list of entries into positions and a content size, without a
 * scroll view or live items. Each case names templates and gaps; Build turns them into
 * placeholders, a cursor writes an AnchoredPosition into each item and returns the content size,
 * and the test compares both. The vertical cursor fills centred rows downwards, with y falling
 * below zero, and the horizontal one fills centred columns to the right. Lists with badly placed
 * gaps must come back untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/test_host.h"
#include "list_templates.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/qls_line_cursor.h"
#include "ui/lists/qls_place_holder.h"

namespace game::testing {
namespace {

using engine::Vector2;

// One entry of a case: a template name, or a gap of that spacing.
struct Entry {
    // Null marks a gap; otherwise it must name one of the templates made in the fixture.
    const char* templateName;
    float gap = 0;
};

// Positions hold one value per item and none for gaps, so their indices differ from those of the
// entries once a gap occurs.
struct CursorCase {
    const char* name;
    Vector4D padding;
    std::vector<Entry> entries;
    // The AnchoredPosition of each item entry, in order; only y is checked for stretching items.
    std::vector<Vector2> positions;
    // The content height the vertical cursor must return, paddings included.
    float extent;
};

// Items are 200 x 100 with a top-left pivot, so a position is the item's top-left corner; the viewport
// is 1000 wide and the spacing 10 both ways.
struct CursorTest : ::testing::Test {
    engine::TestHost host;
    engine::GameObject* templates = engine::GameObject::Create("templates");
    QLS_Data* data = nullptr;

    CursorTest() {
        templates->SetActive(false);
        MakeTemplate("item", {}, templates);
        MakeTemplate("wide", {.size = {300, 100}}, templates);
        MakeTemplate("pair", {.type = QLS_ElementType::Fixed, .numberFixed = 2}, templates);
        MakeTemplate("single", {.type = QLS_ElementType::Fixed, .numberFixed = 1}, templates);
        // The width is a delta on stretched anchors: -100 makes it 100 narrower than its parent.
        MakeTemplate("stretch", {.size = {-100, 50}, .pivot = {0.5f, 1}, .stretchWidth = true}, templates);
        MakeTemplate("column", {.size = {100, 200}}, templates);
        data = engine::GameObject::Create("list")->AddComponent<QLS_Data>();
        data->ConfigureSpacing({10, 10});
        // Set by hand, since this data component has no scroll view from which to take a size.
        data->ViewportWidth = 1000;
        data->ViewportHeight = 1000;
        // The cursor computes the size along the scroll axis only, so the other one has to be seen
        // coming through from here.
        data->SetContentSize({1000, 1000});
    }

    // The order of the entries is kept, and the returned list owns its placeholders. The templates
    // must outlive it, as they are referred to and not copied.
    QLS_PlaceHolderList Build(const std::vector<Entry>& entries) {
        QLS_PlaceHolderList list;
        for (const Entry& entry : entries) {
            if (entry.templateName == nullptr) {
                list.push_back(std::make_unique<QLS_PlaceSpace>(entry.gap));
                continue;
            }
            auto* base =
                templates->transform()->Find(entry.templateName)->gameObject()->GetComponent<QLS_Element>();
            list.push_back(std::make_unique<QLS_PlaceHolder>(base, 0));
        }
        return list;
    }
};

constexpr Entry kGap30{nullptr, 30};

// Four items take 4 * 200 + 3 * 10 = 830 of 1000, so a row starts at 85. A short row also starts
// there, since centring uses the row's capacity and not its actual count. Padding of 100 on one
// side leaves 1000 - 200 = 800 for capacity, which holds three (620), yet centring still uses the
// full width: (1000 - 620) / 2 = 190. After two rows ending at 210, a gap of 30 has spacing on
// both sides, so the next row starts at 210 + 10 + 30 + 10 = 260.
const CursorCase kVerticalCases[] = {
    {"four per row from x 85",
     {},
     {{"item"}, {"item"}, {"item"}, {"item"}, {"item"}},
     {{85, 0}, {295, 0}, {505, 0}, {715, 0}, {85, -110}},
     210},
    {"capacity subtracts twice the larger side padding",
     {0, 100, 0, 0},
     {{"item"}, {"item"}, {"item"}, {"item"}},
     {{190, 0}, {400, 0}, {610, 0}, {190, -110}},
     210},
    {"fixed two per row", {}, {{"pair"}, {"pair"}, {"pair"}}, {{295, 0}, {505, 0}, {295, -110}}, 210},
    {"fixed one per row", {}, {{"single"}, {"single"}}, {{400, 0}, {400, -110}}, 210},
    {"a stretching item sits alone; the rows around it start anew",
     {},
     {{"item"}, {"item"}, {"stretch"}, {"item"}},
     {{85, 0}, {295, 0}, {0, -110}, {85, -170}},
     270},
    {"a gap ends the row; the next is centred for its own template",
     {},
     {{"item"}, {"item"}, {"item"}, {"item"}, {"item"}, kGap30, {"wide"}},
     {{85, 0}, {295, 0}, {505, 0}, {715, 0}, {85, -110}, {40, -260}},
     360},
    {"a trailing gap adds its spacing", {0, 0, 20, 5}, {{"item"}, Entry{nullptr, 25}}, {{85, -20}}, 150},
};

TEST_F(CursorTest, VerticalCursorFillsCentredRows) {
    for (const CursorCase& c : kVerticalCases) {
        data->ConfigurePadding(c.padding);
        QLS_PlaceHolderList list = Build(c.entries);
        const Vector2 size = QLS_CursorVertical().CalculateAnchoredPosition(list, *data);
        EXPECT_FLOAT_EQ(size.y, c.extent) << c.name;
        EXPECT_FLOAT_EQ(size.x, 1000) << c.name << ": the width is kept";
        size_t item = 0;
        for (const auto& entry : list) {
            // Gaps take no position of their own, so the item counter must not advance for them.
            if (AsSpace(entry.get()) != nullptr) continue;
            ASSERT_LT(item, c.positions.size()) << c.name;
            const Vector2 expected = c.positions[item++];
            // A stretching item gets its horizontal extent from its anchors, so the x in the table
            // is a mere filler for it.
            if (!entry->IsStretchWidth) {
                EXPECT_FLOAT_EQ(entry->AnchoredPosition.x, expected.x) << c.name << " #" << item;
            }
            EXPECT_FLOAT_EQ(entry->AnchoredPosition.y, expected.y) << c.name << " #" << item;
        }
        // Catches a list that yielded fewer items than the case expects, which the loop alone
        // would let pass.
        EXPECT_EQ(item, c.positions.size()) << c.name;
    }
}

TEST_F(CursorTest, HorizontalCursorMirrorsTheVerticalOne) {
    QLS_PlaceHolderList list = Build({{"column"}, {"column"}, {"column"}, {"column"}, {"column"}});
    const Vector2 size = QLS_CursorHorizontal().CalculateAnchoredPosition(list, *data);
    // Four columns of 200 with gaps of 10 fill 830 of the 1000 height, so each stack starts at
    // -85. The fifth moves right by 100 + 10, and the two stacks end at x 210.
    const Vector2 expected[] = {{0, -85}, {0, -295}, {0, -505}, {0, -715}, {110, -85}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_FLOAT_EQ(list[i]->AnchoredPosition.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(list[i]->AnchoredPosition.y, expected[i].y) << i;
    }
    EXPECT_FLOAT_EQ(size.x, 210);
    EXPECT_FLOAT_EQ(size.y, 1000) << "the height is kept";
}

TEST_F(CursorTest, ListOpeningWithAGapOrHoldingTwoGapsInARowIsRefusedUnchanged) {
    const std::vector<Entry> invalid[] = {
        {kGap30, {"item"}},
        {{"item"}, kGap30, kGap30, {"item"}},
    };
    for (const auto& entries : invalid) {
        QLS_PlaceHolderList list = Build(entries);
        // A marker no cursor would produce here, so a single write before the refusal would show.
        for (const auto& entry : list) entry->AnchoredPosition = {7, 7};
        // Created anew for each list, so an error logged for the first cannot satisfy the check
        // for the second.
        engine::LogCapture log;
        const Vector2 size = QLS_CursorVertical().CalculateAnchoredPosition(list, *data);
        // On refusal the current content size comes back, so a caller that applies the result
        // changes nothing.
        EXPECT_EQ(size, Vector2(1000, 1000));
        for (const auto& entry : list) EXPECT_EQ(entry->AnchoredPosition, Vector2(7, 7));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gap entry"));
    }
}

}  // namespace
}  // namespace game::testing
