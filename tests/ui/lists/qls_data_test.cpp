/*
 * Checks the recycling list as a whole: which entries hold live items, how many pooled copies
 * exist, when scrolling triggers a refresh, and where jumps land. The sample fixture wires
 * TestData to the list before activating it, then steps once so the entries are built. Tests next
 * move the content and either call InitData to refresh at once or let the scroll view's event do
 * it. CheckLiveItems compares the outcome with a geometric test of its own, so the list's
 * visibility rule is verified independently.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/test_host.h"
#include "list_scene.h"
#include "ui/lists/qls_place_holder.h"
#include "ui/lists/scroll_snap.h"
#include "ui/lists/test_data.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Whether the entry's rectangle touches the viewport (edges included) at the content position.
bool Touches(const QLS_PlaceHolder& entry, float contentY, float viewportHeight) {
    const float top = entry.AnchoredPosition.y + (1 - entry.Pivot.y) * entry.ItemHeight;
    const float bottom = entry.AnchoredPosition.y - entry.Pivot.y * entry.ItemHeight;
    return bottom <= -contentY && top >= -contentY - viewportHeight;
}

// The sample scene: TestData's 1,000 entries with headers and gaps in a vertical list.
struct SampleListTest : ::testing::Test {
    engine::TestHost host;
    ListScene scene;
    TestData* sample = scene.list->AddComponent<TestData>();

    // TestData must know its data component and templates before the list wakes, and the step lets
    // the first build and refresh happen before any test body runs.
    SampleListTest() {
        sample->SetDataSource(scene.data);
        sample->SetTemplates(scene.item, scene.header, scene.columnHeader);
        scene.Activate();
        host.Step();
    }

    // Checks the live items against the entries touching the viewport; returns the live count per key.
    std::map<std::string, int> CheckLiveItems(const char* where) {
        std::map<std::string, int> live;
        const float y = scene.contentRect().anchoredPosition().y;
        for (const auto& entry : scene.data->placeHolders()) {
            // A gap has no template and so never counts as touching; the check below then demands
            // that it holds no element.
            const bool gap = AsSpace(entry.get()) != nullptr;
            const bool touching = !gap && Touches(*entry, y, 800);
            QLS_Element* held = entry->element();
            EXPECT_EQ(held != nullptr, touching) << where << " at content y " << y;
            if (held == nullptr) continue;
            ++live[entry->ObjectKey];
            // A stretching item is left out, because its own anchors take part in its horizontal
            // placement.
            if (!entry->IsStretchWidth) {
                EXPECT_EQ(held->rectTransform()->anchoredPosition(), entry->AnchoredPosition) << where;
            }
        }
        return live;
    }

    // Instances the pool made, per key: live and idle copies lie under the content.
    std::map<std::string, int> PooledInstances() const {
        std::map<std::string, int> made;
        // Passing true includes inactive objects, so idle copies waiting for reuse are counted
        // along with live ones.
        for (const QLS_Element* element : scene.content->GetComponentsInChildren<QLS_Element>(true))
            ++made[element->name()];
        return made;
    }
};

TEST_F(SampleListTest, BuildsHeadersAndGapsAndHooksASnapBehaviour) {
    const auto& entries = scene.data->placeHolders();
    // A header opens each group of 20 among the 1,000 entries, making 50 headers, with 49 gaps
    // between the groups. Group one is therefore index 0 for the header and 1 to 20 for the items,
    // 21 is the gap, 22 the next header, and 23 holds value 20.
    ASSERT_EQ(entries.size(), 1000u + 50u + 49u);
    EXPECT_EQ(std::any_cast<int>(entries[0]->Data), 0);
    EXPECT_EQ(entries[0]->BaseElement.Get(), scene.header);
    EXPECT_EQ(entries[21]->BaseElement.Get(), nullptr) << "the gap before the second header";
    EXPECT_EQ(entries[22]->BaseElement.Get(), scene.header);
    EXPECT_EQ(std::any_cast<int>(entries[23]->Data), 20);
    ScrollSnap* snap = scene.list->GetComponent<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    sample->PressNumberKey(2);
    EXPECT_FLOAT_EQ(snap->snapPositionNormalized(), 0.25f);
    sample->PressSpaceKey();
    EXPECT_FALSE(snap->enableSnap());
    // A bound item carries its own copy of the template's loader.
    QLS_Element* bound = entries[1]->element();
    ASSERT_NE(bound, nullptr);
    // The loader is held through an interface, so it is cast across to Behaviour to compare
    // identities. It must be the component on this copy, not the one on the template.
    EXPECT_EQ(dynamic_cast<engine::Behaviour*>(bound->DataLoaderPF()),
              bound->gameObject()->GetComponent<TestElement>());
}

TEST_F(SampleListTest, LiveItemsAreExactlyTheTouchingEntriesAndThePoolNeverOutgrowsThem) {
    // The furthest the content can move: its height less the 800 of the viewport.
    const float scrollRange = scene.data->ContentSize().y - 800;
    ASSERT_GT(scrollRange, 10000);
    std::map<std::string, int> largest;
    // A step of 137 is no multiple of the 110 from one item row to the next, so the viewport's
    // edges cut the rows at varying offsets.
    for (float y = 0; y <= scrollRange; y += 137) {
        scene.ScrollTo(y);
        // Refreshes straight away, without waiting for a scroll event or its delay.
        scene.data->InitData();
        // The peak is raised before the pool is compared with it. The pool may thus hold as many
        // copies as were ever live together, but none made while an idle one could have served.
        for (const auto& [key, count] : CheckLiveItems("scrolling"))
            largest[key] = std::max(largest[key], count);
        for (const auto& [key, made] : PooledInstances())
            EXPECT_LE(made, largest[key]) << key << " at y " << y;
    }
    // An item whose bottom edge lies exactly on the viewport's top edge still counts as visible.
    const QLS_PlaceHolder& row = *scene.data->placeHolders()[30];
    // The item pivot is at the top, so subtracting the height gives the bottom edge. Negated, it
    // is the content position that puts this edge on the viewport's top.
    const float touchingY = -(row.AnchoredPosition.y - row.ItemHeight);
    scene.ScrollTo(touchingY);
    scene.data->InitData();
    EXPECT_NE(row.element(), nullptr);
    CheckLiveItems("edge touching");
    // Half a unit further the row lies wholly above the viewport, so its element must have gone
    // back.
    scene.ScrollTo(touchingY + 0.5f);
    scene.data->InitData();
    EXPECT_EQ(row.element(), nullptr);
}

TEST_F(SampleListTest, ScrollEventsDeferTwiceThenRefreshAtOnce) {
    const QLS_PlaceHolder& far = *scene.data->placeHolders()[40];
    ASSERT_EQ(far.element(), nullptr);
    // Minus the entry's y would bring its top to the viewport's top. Scrolling 100 less leaves it
    // 100 below that edge, well inside.
    const float shown = -far.AnchoredPosition.y - 100;
    for (int event = 1; event <= 3; ++event) {
        // The added 1, 2 or 3 makes each position differ from the last, so the scroll view has a
        // move to announce every time while the entry stays in view.
        scene.ScrollTo(shown + static_cast<float>(event));
        host.Step();  // the scroll view announces the move
        if (event < 3) {
            EXPECT_EQ(far.element(), nullptr) << "event " << event << " defers";
            EXPECT_TRUE(scene.data->IsInvoking("InitData")) << event;
        } else {
            EXPECT_NE(far.element(), nullptr) << "event 3 refreshes at once";
            EXPECT_FALSE(scene.data->IsInvoking("InitData")) << "and cancels the deferred ones";
        }
    }
    // A deferred refresh runs 0.3 s after its event.
    scene.ScrollTo(0);
    host.Step();
    // The content is back at the top, but the refresh is only pending, so the entry still holds
    // its element.
    EXPECT_NE(far.element(), nullptr);
    // The division is cut to whole frames, so one more is stepped to be sure that 0.3 s have
    // passed.
    host.Step(static_cast<int>(0.3f / host.frameSeconds()) + 1);
    EXPECT_EQ(far.element(), nullptr);
    CheckLiveItems("after the deferred refresh");
}

TEST_F(SampleListTest, RowsThatStayVisibleMoveWithNewSpacingOrPadding) {
    // A reference to the entry itself, which stays in the list while its position is rewritten;
    // the earlier position therefore has to be copied out.
    const QLS_PlaceHolder& second = *scene.data->placeHolders()[2];
    const Vector2 before = second.AnchoredPosition;
    scene.data->SetSpacing({30, 40});
    EXPECT_NE(second.AnchoredPosition, before);
    CheckLiveItems("after SetSpacing");
    scene.data->SetPadding({5, 5, 20, 0});
    CheckLiveItems("after SetPadding");
}

TEST(EmptyListTest, EmptyListLeavesContentAndItemsAlone) {
    engine::TestHost host;
    ListScene scene;
    scene.Activate();
    // A recognisable size, so that any of the following calls recomputing it from zero entries
    // would show.
    scene.data->UpdateContentSize({0, 1234});
    scene.data->AddDataRange({});
    scene.data->ReloadData();
    scene.data->SetPadding({10, 10, 10, 10});
    EXPECT_EQ(scene.data->ContentSize(), Vector2(0, 1234));
    EXPECT_EQ(scene.contentRect().sizeDelta(), Vector2(0, 1234));
    EXPECT_EQ(scene.content->transform()->childCount(), 0);
}

// The jumps bring an entry's top edge to the viewport's top, its bottom edge to the viewport's bottom, or
// its centre to the viewport's centre, whatever the template's pivot.
TEST(ListJumpTest, TopMiddleAndBottomJumpsHonourThePivot) {
    enum class Jump { Top, Middle, Bottom };
    for (const float pivot : {0.0f, 0.5f, 1.0f}) {
        for (const Jump jump : {Jump::Top, Jump::Middle, Jump::Bottom}) {
            // Host and scene are new for each combination, so no scroll position or pooled item
            // carries over.
            engine::TestHost host;
            ListScene scene(ScrollAxis::Vertical, pivot);
            scene.Activate();
            QLS_PlaceHolderList entries;
            // Ninety items at three per row make 30 rows, 3290 tall. Entry 45 opens row 15, so its
            // top is 1650 down, and the three jumps need 1650, 1300 and 950. All lie within the
            // range of 2490, so neither end of the list interferes.
            for (int i = 0; i < 90; ++i) entries.push_back(std::make_unique<QLS_PlaceHolder>(scene.item, i));
            scene.data->InitData(std::move(entries));
            const int index = 45;
            switch (jump) {
                case Jump::Top:
                    scene.data->JumpToTopElementIndex(index);
                    break;
                case Jump::Middle:
                    scene.data->JumpToMiddleElementIndex(index);
                    break;
                case Jump::Bottom:
                    scene.data->JumpToBottomElementIndex(index);
                    break;
            }
            const QLS_PlaceHolder& entry = *scene.data->placeHolders()[index];
            const float y = scene.contentRect().anchoredPosition().y;
            // Adding the content position turns content coordinates into viewport ones, where 0 is
            // the top edge, -400 the centre and -800 the bottom edge.
            const float top = entry.AnchoredPosition.y + (1 - pivot) * entry.ItemHeight + y;
            const float bottom = top - entry.ItemHeight;
            const float expected = jump == Jump::Top ? 0 : jump == Jump::Bottom ? -800 : -400;
            const float measured = jump == Jump::Top      ? top
                                   : jump == Jump::Bottom ? bottom
                                                          : (top + bottom) / 2;
            EXPECT_NEAR(measured, expected, 1e-3f) << "pivot " << pivot << " jump " << static_cast<int>(jump);
        }
    }
}

}  // namespace
}  // namespace game::testing
