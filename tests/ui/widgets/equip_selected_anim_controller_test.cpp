/*
 * Flies a card made of a frame and an icon from one rectangle to another along an arc, checking
 * where it is after a set number of frames and how often the arrival callback runs. The fixture
 * builds the hierarchy, Play starts a flight that counts its arrivals, and positions are measured
 * in screen space relative to the source. The tests cover a full flight, the shortest one, an
 * interrupted one, refused starts and a flight without a rarity sprite.
 */
#include "ui/widgets/animations/equip_selected_anim_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A controller with both images under a canvas-like root, a source at the origin and a target 100 to
// the right, on frames of 0.125 s.
class EquipSelectedAnimControllerTest : public ::testing::Test {
protected:
    EquipSelectedAnimControllerTest() {
        engine::GameObject* root = engine::GameObject::Create("Root");
        // Building under an inactive root lets both image fields be set before the controller is
        // activated; it needs them at start-up, when it hides the images.
        root->SetActive(false);
        engine::GameObject* flyer = engine::GameObject::Create("Flyer");
        flyer->SetParent(root, false);
        flyer->AddComponent<engine::RectTransform>();
        engine::GameObject* frame = engine::GameObject::Create("Frame");
        frame->SetParent(flyer, false);
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->SetParent(flyer, false);
        controller = flyer->AddComponent<EquipSelectedAnimController>();
        controller->rarityBackground = frame->AddComponent<engine::Image>();
        controller->equipmentIcon = icon->AddComponent<engine::Image>();
        source = MakeRect("Source", root, {0, 0, 0});
        target = MakeRect("Target", root, {100, 0, 0});
        root->SetActive(true);
        // A frame passes before the source's screen point is read, so the point is taken from an
        // active hierarchy.
        host.Step();
        origin = source->LocalPointToScreen({0.0f, 0.0f});
    }

    static engine::RectTransform* MakeRect(const char* name, engine::GameObject* parent, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(parent, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({at.x, at.y});
        return rect;
    }

    bool Play() {
        return controller->TryPlay(source, target, "frame_epic", "icon_helmet", [this] { ++arrivals; });
    }
    // Converts the flyer's own origin to screen space and subtracts the source's point, so the
    // source reads as (0, 0) and the target as (100, 0) wherever the root lies on the screen.
    engine::Vector3 Position() const {
        const engine::Vector2 point =
            controller->gameObject()->GetComponent<engine::RectTransform>()->LocalPointToScreen({0.0f, 0.0f});
        return {point.x - origin.x, point.y - origin.y, 0};
    }

    void ExpectAt(float x, float y) const {
        EXPECT_NEAR(Position().x, x, 1e-3f);
        EXPECT_NEAR(Position().y, y, 1e-3f);
    }

    // 0.125 is exact in binary, so eight frames add up to exactly 1 s with no rounding drift.
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.125f}};
    EquipSelectedAnimController* controller = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* target = nullptr;
    int arrivals = 0;
    engine::Vector2 origin{0.0f};  // the source's screen point
};

TEST_F(EquipSelectedAnimControllerTest, FliesOnTheArcAndLandsExactlyOnTheTargetWithOneCallback) {
    EXPECT_FLOAT_EQ(controller->duration, 0.35f);
    EXPECT_FLOAT_EQ(controller->arcHeight, 45);
    EXPECT_FALSE(controller->rarityBackground->enabled()) << "hidden when created";
    // With 1 s and no movement curve, the middle of the flight falls exactly on the fourth frame
    // and the landing on the eighth.
    controller->duration = 1;
    controller->movementCurve.reset();
    ASSERT_TRUE(Play());
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_TRUE(controller->rarityBackground->enabled());
    EXPECT_EQ(controller->equipmentIcon->sprite(), "icon_helmet");
    // The flyer was the first of the root's three children, so index 2 means the start moved it to
    // the end.
    EXPECT_EQ(controller->transform()->GetSiblingIndex(), 2) << "drawn above its siblings";
    target->SetAnchoredPosition({300, 0});  // read once at the start
    host.Step(4);
    ExpectAt(50, 45);  // full lift at mid-time
    EXPECT_EQ(arrivals, 0);
    host.Step(4);
    ExpectAt(100, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_FALSE(controller->equipmentIcon->enabled());
    host.Step(3);
    EXPECT_EQ(arrivals, 1) << "deactivating after arrival is no interruption";
}

TEST_F(EquipSelectedAnimControllerTest, AZeroDurationFliesForTheFloorAndTheNextFrameDelivers) {
    controller->duration = 0;
    ASSERT_TRUE(Play());
    ExpectAt(0, 0);  // the first frame shows the card at the start
    // A zero duration is replaced by a small minimum, and one frame of 0.125 s is longer than
    // that, so a single step completes the flight.
    host.Step();
    EXPECT_EQ(arrivals, 1);
    ExpectAt(100, 0);
}

TEST_F(EquipSelectedAnimControllerTest, DisablingMidFlightCallsBackOnceAndTheOldFlightNeverMovesAgain) {
    ASSERT_TRUE(Play());
    // 0.125 s of the default 0.35 s: the card is under way when it is deactivated.
    host.Step();
    const engine::Vector3 stopped = Position();
    controller->gameObject()->SetActive(false);
    EXPECT_EQ(arrivals, 1) << "at once";
    EXPECT_FALSE(controller->IsPlaying());
    controller->gameObject()->SetActive(true);
    // 1.25 s is ample time for the old flight to move the card or call back again if reactivating
    // had resumed it.
    host.Step(10);
    EXPECT_EQ(arrivals, 1);
    ExpectAt(stopped.x, stopped.y);
}

TEST_F(EquipSelectedAnimControllerTest, RefusesASecondStartAndStartsWithoutIconTargetOrImages) {
    ASSERT_TRUE(Play());
    EXPECT_FALSE(Play()) << "one flight at a time";
    host.Step(10);
    EXPECT_EQ(arrivals, 1) << "the running flight went on untouched";
    // The flight has ended by now, so these refusals come from the missing input and not from a
    // flight in progress.
    EXPECT_FALSE(controller->TryPlay(source, target, "frame", "", nullptr));
    EXPECT_FALSE(controller->TryPlay(source, nullptr, "frame", "icon", nullptr));
    EXPECT_FALSE(controller->TryPlay(nullptr, target, "frame", "icon", nullptr));
    // A missing image component is refused, while an empty rarity sprite name is accepted, as the
    // next test shows.
    controller->rarityBackground = nullptr;
    EXPECT_FALSE(controller->TryPlay(source, target, "frame", "icon", nullptr));
}

TEST_F(EquipSelectedAnimControllerTest, WithoutARaritySpriteTheIconFliesAlone) {
    ASSERT_TRUE(controller->TryPlay(source, target, "", "icon_ring", nullptr));
    EXPECT_FALSE(controller->rarityBackground->enabled());
    EXPECT_TRUE(controller->equipmentIcon->enabled());
    // No callback was given either; the flight still has to run to its end and clear its playing
    // state.
    host.Step(10);
    EXPECT_FALSE(controller->IsPlaying());
}

}  // namespace
}  // namespace game
