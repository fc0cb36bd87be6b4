/*
 * Drives the hero preview's drag handling by passing hand-built touch events straight to its
 * handlers and measuring how far the hero's yaw moves. The fixture starts on the equipment tab
 * with the preview switched on, so a test has only to press, let the host step past the hold time,
 * and drag. The controller remembers the touch between calls, so the order of those steps decides
 * each result. The refusals covered are a press elsewhere, a second finger, another tab, and a
 * button other than the default.
 */
#include "run/camera/hero_preview_interaction_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen.h"
#include "preview_fixture.h"

namespace game::testing {
namespace {

class HeroPreviewInteractionTest : public PreviewFixture {
protected:
    HeroPreviewInteractionTest() {
        drag = control->gameObject()->AddComponent<HeroPreviewInteractionController>();
        surface = engine::GameObject::Create("HeroSurface")->AddComponent<engine::Image>();
        other = engine::GameObject::Create("Elsewhere")->AddComponent<engine::Image>();
        drag->interactWithHero = surface;
        SelectTab(BottomBarTabType::Equipment);
        control->SetHeroEquipmentPreviewActive(true);
    }

    static engine::PointerEventData Touch(int pointerId, engine::Image* hit, float deltaX = 0.0f) {
        engine::PointerEventData event;
        event.pointerId = pointerId;
        event.hit = hit;
        event.delta = {deltaX, 0.0f};
        return event;
    }

    // The yaw turned by one drag of deltaX pixels.
    float DragTurn(int pointerId, float deltaX) {
        // Turn folds the difference into -180..180, so a drag that carries the yaw past 360 still
        // reads as a small signed turn.
        const float before = HeroYaw();
        const engine::PointerEventData event = Touch(pointerId, surface, deltaX);
        drag->OnDrag(&event);
        return Turn(before, HeroYaw());
    }

    void PressAndHold(int pointerId, engine::Image* where) {
        const engine::PointerEventData press = Touch(pointerId, where);
        drag->OnPointerDown(&press);
        host.Step(2);  // 0.5 s, past the hold time
    }

    HeroPreviewInteractionController* drag = nullptr;
    engine::Image* surface = nullptr;
    engine::Image* other = nullptr;
};

TEST_F(HeroPreviewInteractionTest, TheTurnIsTheSpeedTimesTheShareOfTheScreenWidthAgainstTheDrag) {
    ASSERT_TRUE(control->IsPreviewCameraActive());
    ASSERT_NE(Hero(), nullptr);
    const auto width = static_cast<float>(engine::Screen::width());
    PressAndHold(0, surface);
    struct Case {
        float deltaX, degrees;
    };
    // A drag across the full width is 180 degrees, so a quarter of it gives 45 and half of it 90,
    // each with the sign opposite to the drag.
    for (const Case c : {Case{width, -180.0f}, Case{width / 4, -45.0f}, Case{-width / 2, 90.0f}}) {
        const float turned = DragTurn(0, c.deltaX);
        EXPECT_NEAR(std::abs(turned), std::abs(c.degrees), 0.01f) << c.deltaX;
        // Half a turn is equally short both ways, so rounding may give it either sign; only its
        // size is checked.
        if (std::abs(c.degrees) < 180.0f) {
            EXPECT_NEAR(turned, c.degrees, 0.01f) << c.deltaX;
        }
    }
}

TEST_F(HeroPreviewInteractionTest, NothingTurnsWithinTheHoldTimeThenTheSameTouchTurns) {
    const engine::PointerEventData press = Touch(0, surface);
    drag->OnPointerDown(&press);
    EXPECT_EQ(DragTurn(0, 100.0f), 0.0f) << "at once";
    host.Step();  // 0.25 s
    EXPECT_EQ(DragTurn(0, 100.0f), 0.0f) << "still within 0.35 s";
    host.Step();  // 0.5 s
    // No new press was sent, so the drags refused during the hold must not have dropped the touch.
    EXPECT_NE(DragTurn(0, 100.0f), 0.0f);
}

TEST_F(HeroPreviewInteractionTest, ATabSwitchStopsTheTurnUntilANewTouch) {
    PressAndHold(0, surface);
    SelectTab(BottomBarTabType::Hero);
    SelectTab(BottomBarTabType::Equipment);
    EXPECT_FALSE(drag->IsTracking());
    EXPECT_EQ(DragTurn(0, 100.0f), 0.0f);
    PressAndHold(0, surface);
    EXPECT_NE(DragTurn(0, 100.0f), 0.0f);
}

TEST_F(HeroPreviewInteractionTest, ASecondFingerAndATouchOutsideTheSurfaceAreIgnored) {
    PressAndHold(1, other);
    EXPECT_FALSE(drag->IsTracking()) << "outside the surface";
    PressAndHold(0, surface);
    // The second press must not take over from finger 0, which is still down.
    PressAndHold(1, surface);
    EXPECT_EQ(DragTurn(1, 100.0f), 0.0f) << "the second finger";
    const engine::PointerEventData secondUp = Touch(1, surface);
    drag->OnPointerUp(&secondUp);
    EXPECT_TRUE(drag->IsTracking()) << "the second finger's release is not the first's";
    EXPECT_NE(DragTurn(0, 100.0f), 0.0f);
    drag->OnPointerDown(nullptr);
    drag->OnDrag(nullptr);
    const engine::PointerEventData up = Touch(0, surface);
    // Ending the tracked finger's drag is enough to release the touch; no OnPointerUp is sent.
    drag->OnEndDrag(&up);
    EXPECT_FALSE(drag->IsTracking());
}

TEST_F(HeroPreviewInteractionTest, APressIsNotTrackedWithoutAPreviewOnTheTab) {
    SelectTab(BottomBarTabType::Hero);  // the hero screen asked for nothing
    PressAndHold(0, surface);
    EXPECT_FALSE(drag->IsTracking());
    SelectTab(BottomBarTabType::Equipment);
    // Back on the equipment tab a press can be tracked again, so the button is what refuses this
    // one.
    engine::PointerEventData rightClick = Touch(0, surface);
    rightClick.button = engine::PointerButton::Right;
    drag->OnPointerDown(&rightClick);
    EXPECT_FALSE(drag->IsTracking());
}

}  // namespace
}  // namespace game::testing
