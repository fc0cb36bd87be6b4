/*
 * Scrolls a tall content behind a masked viewport by drags, by velocity and by normalised
 * position, and checks the content's place and the events raised. The fixture builds the scene and
 * records each announced position in changes; tests then act through the EventSystem or the
 * ScrollRect and step frames where motion needs time. The content can travel 1000 - 400 = 600, the
 * number behind most of the expected values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/test_host.h"
#include "engine/ui/drag_event_relay.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw_state.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// A 400 x 400 viewport at the screen's centre (x 300..700, y 800..1200) over a content 1000 tall,
// anchored to its top, holding ten 100-tall rows.
struct ScrollScene : ::testing::Test {
    TestHost test;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* viewport = GameObject::Create("viewport");
    GameObject* content = GameObject::Create("content");
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> rows;
    std::vector<Vector2> changes;

    ScrollScene() {
        viewport->SetParent(canvas, false);
        viewport->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        viewport->AddComponent<Image>();
        // Sits on the same object as an Image, which the mask leaves unclipped while it clips the
        // rows below.
        viewport->AddComponent<RectMask2D>();
        content->SetParent(viewport, false);
        auto* contentRect = content->AddComponent<RectTransform>();
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 1000});
        for (int i = 0; i < 10; ++i) {
            GameObject* row = GameObject::Create("row" + std::to_string(i));
            row->SetParent(content, false);
            auto* rect = row->AddComponent<RectTransform>();
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({0, 100});
            // Row i has its top edge 100 * i below the content's top, so at rest rows 0 to 3 fill
            // the viewport.
            rect->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            row->AddComponent<Image>();
            rows.push_back(row);
        }
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->SetContent(contentRect);
        // Leaves vertical scrolling alone, so sideways parts of a drag must have no effect.
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener(
            Delegate<Vector2>::Closure([this](Vector2 position) { changes.push_back(position); }));
        test.Step();
    }

    // How far the content is scrolled: 0 shows its top and 600 its bottom, as anchor and pivot are
    // both at the top.
    float contentY() const { return content->GetComponent<RectTransform>()->anchoredPosition().y; }

    // Presses, moves in two halves and releases, without stepping a frame, so no inertia has acted
    // when it returns. Needs a current event system.
    void Drag(Vector2 from, Vector2 to) {
        EventSystem& events = *EventSystem::Current();
        events.PointerDown(from);
        events.PointerMove(from + (to - from) * 0.5f);
        events.PointerMove(to);
        events.PointerUp(to);
    }
};

TEST_F(ScrollScene, MaskClipsDrawingAndPressesOutsideTheViewport) {
    const UiDrawState state = UiDrawState::Capture();
    const UiDrawItem* hidden = state.Find(rows[5]->GetComponent<Image>());
    ASSERT_NE(hidden, nullptr);
    ASSERT_TRUE(hidden->clip.has_value());
    EXPECT_EQ(*hidden->clip, (Rect{300, 800, 400, 400}));
    // A mask clips what lies below it, not the graphic on its own object.
    EXPECT_FALSE(state.Find(viewport->GetComponent<Image>())->clip.has_value()) << "the mask's own graphic";
    // Row 5 is drawn at y 600..700, below the viewport.
    EXPECT_EQ(UIRaycaster::RaycastTop({500, 650}), nullptr);
    // Row 0 is drawn at y 1100..1200, within the viewport, and wins over the viewport's own image
    // behind it.
    EXPECT_EQ(UIRaycaster::RaycastTop({500, 1150}), rows[0]->GetComponent<Image>());

    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(UIRaycaster::RaycastTop({500, 650}), rows[5]->GetComponent<Image>());
}

TEST_F(ScrollScene, DragsMoveTheContentOnEnabledAxesWithinTheClamp) {
    struct Case {
        const char* what;
        Vector2 to;
        float expectedY;
    };
    // The content follows the pointer's whole path from the press, with nothing lost to the drag
    // threshold: 1150 - 1000 = 150. The other two ask for -200 and 2000 and are held at 0 and 600.
    const Case cases[] = {
        {"up by 150", {520, 1150}, 150},
        {"down past the top", {500, 800}, 0},
        {"far up stops at the bottom", {500, 3000}, 600},
    };
    for (const Case& c : cases) {
        // Each case starts from the top again, as the drag before it left the content elsewhere.
        content->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
        Drag({500, 1000}, c.to);
        EXPECT_FLOAT_EQ(contentY(), c.expectedY) << c.what;
        EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->anchoredPosition().x, 0) << c.what;
    }
    content->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    scroll->SetEnabled(false);
    Drag({500, 1000}, {500, 1150});
    EXPECT_FLOAT_EQ(contentY(), 0) << "disabled";
}

TEST_F(ScrollScene, InertiaDeceleratesToRestAndAnnouncesEachMove) {
    scroll->SetVelocity({0, 300});
    test.Step();
    const float dt = test.frameSeconds();
    // The speed keeps 0.135 of itself per second, whatever the frame rate. The decay comes first
    // and the move uses the slowed speed: with a frame of 0.02 s, 300 falls to about 288.2 and the
    // content moves about 5.8.
    EXPECT_NEAR(scroll->velocity().y, 300 * std::pow(0.135f, dt), 1e-3f);
    EXPECT_NEAR(contentY(), scroll->velocity().y * dt, 1e-3f);
    ASSERT_EQ(changes.size(), 1u);
    // The announced position is the normalised one, 1 at the top, so it falls as contentY grows
    // towards 600.
    EXPECT_NEAR(changes.back().y, 1 - contentY() / 600, 1e-5f);
    // The speed decays below the rest speed within a few seconds and the content stops.
    test.Step(300);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    // At this rate 300 carries the content less than 150 in total, so it is the decay that stops
    // it and not the clamp at 600.
    const float rested = contentY();
    const size_t heard = changes.size();
    test.Step(3);
    EXPECT_EQ(contentY(), rested);
    EXPECT_EQ(changes.size(), heard) << "no announcement without a move";

    scroll->SetVelocity({0, 300});
    scroll->StopMovement();
    test.Step();
    EXPECT_EQ(contentY(), rested);
    // Without inertia a speed set from outside moves nothing.
    scroll->SetInertia(false);
    scroll->SetVelocity({0, 300});
    test.Step();
    EXPECT_EQ(contentY(), rested);
}

TEST_F(ScrollScene, NormalizedPositionMapsTopToOneAndBottomToZero) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Gives the scroll a speed that setting the position must cancel; otherwise the content would
    // drift off the chosen place.
    scroll->SetVelocity({0, 50});
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 600 = 450.
    EXPECT_FLOAT_EQ(contentY(), 450);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(contentY(), 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollScene, RelayAddedAtRunTimeHearsDragStartAndEndButNotAPress) {
    auto* relay = viewport->AddComponent<DragEventRelay>();
    int begun = 0;
    int ended = 0;
    relay->onBeginDrag().AddListener(
        Delegate<const PointerEventData&>::Closure([&](const PointerEventData&) { ++begun; }));
    relay->onEndDrag().AddListener(
        Delegate<const PointerEventData&>::Closure([&](const PointerEventData&) { ++ended; }));
    EventSystem& events = *EventSystem::Current();
    events.PointerDown({500, 1000});
    events.PointerMove({500, 1005});
    events.PointerUp({500, 1005});
    EXPECT_EQ(begun + ended, 0) << "a move under the drag threshold";
    // The first half, 50, already passes the threshold; the second move belongs to the same drag
    // and must not begin another.
    Drag({500, 1000}, {500, 1100});
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace engine::testing
