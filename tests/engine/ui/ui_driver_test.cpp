/*
 * Checks that UiDriver presses a control by its object's name or at a screen point, and that a
 * press which cannot go through reports why and clicks nothing. The fixture puts a button with a
 * child image over a background and counts its clicks with a component bound to onClick. Tests
 * cover, disable or hide the button, then read the UiPress result for success, the object that
 * took the press and the message.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_driver.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

struct ClickCounter : Behaviour {
    int count = 0;
    void Hit() { ++count; }
};

// A small button, moved, scaled and turned away from the screen centre, over a full-screen background.
class UiDriverTest : public ::testing::Test {
protected:
    UiDriverTest() {
        canvas = UIBuilder::MakeCanvas("canvas", 0);
        UIBuilder::MakeImage("background", canvas);
        GameObject* object = GameObject::Create("Play");
        object->SetParent(canvas, false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({120, 40});
        // Counted from the screen centre (500, 1000), which puts the button's centre at (200,
        // 1400); scale and rotation act about that point and do not move it.
        rect->SetAnchoredPosition({-300, 400});
        object->transform()->SetLocalScale({2, 2, 1});
        object->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 30));
        object->AddComponent<Image>();
        // As a child it is drawn over the button's own image, and it has no click handler of its
        // own.
        UIBuilder::MakeImage("Label", object);
        button = object->AddComponent<Button>();
        counter = object->AddComponent<ClickCounter>();
        button->onClick().AddListener(Action::Bind<&ClickCounter::Hit>(counter));
    }

    TestHost host;
    UIBuilder ui;
    UiDriver driver;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    ClickCounter* counter = nullptr;
};

TEST_F(UiDriverTest, PressesAControlByNameAtItsDrawnCentre) {
    const UiPress press = driver.Press("Play");
    ASSERT_TRUE(press) << press;
    EXPECT_EQ(press.takenBy, "Label");  // its child is on top, and the press goes up to the button
    EXPECT_EQ(counter->count, 1);

    // The background counts as taking the press, so the result is a success although the button's
    // counter stays at 1.
    const UiPress beside = driver.PressAt({900, 100});
    ASSERT_TRUE(beside) << beside;
    EXPECT_EQ(beside.takenBy, "background");
    EXPECT_EQ(counter->count, 1);
}

TEST_F(UiDriverTest, FailsNamingWhatTakesThePressAndPressesNothing) {
    GameObject* blocker = UIBuilder::MakeImage("Blocker", UIBuilder::MakeCanvas("overlay", 32767));
    const UiPress covered = driver.Press("Play");
    EXPECT_FALSE(covered);
    EXPECT_EQ(covered.takenBy, "Blocker");
    EXPECT_EQ(covered.message, "a press on 'Play' at (200, 1400) is taken by 'Blocker' (canvas order 32767)");
    EXPECT_EQ(counter->count, 0);

    blocker->SetActive(false);
    button->SetInteractable(false);
    EXPECT_EQ(driver.Press("Play").message, "'Play' is not interactable");
    // The overlay canvas is still active but its one image is not, so with this canvas off as well
    // nothing is left to hit at (500, 1000).
    canvas->SetActive(false);
    EXPECT_EQ(driver.Press("Play").message,
              "no drawn object is named 'Play' (missing, inactive or under a disabled canvas)");
    EXPECT_EQ(driver.PressAt({500, 1000}).message, "nothing takes a press at (500, 1000)");
    EXPECT_EQ(counter->count, 0);
}

TEST_F(UiDriverTest, OfControlsSharingANameTheFirstAFingerReachesIsPressed) {
    GameObject* overlay = UIBuilder::MakeCanvas("overlay", 10);
    GameObject* blocker = UIBuilder::MakeImage("Blocker", overlay);
    // Added to the overlay after Blocker, so this second Play is drawn above it while the first
    // stays covered.
    GameObject* top = GameObject::Create("Play");
    top->SetParent(overlay, false);
    top->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    top->AddComponent<Image>();
    auto* topCounter = top->AddComponent<ClickCounter>();
    top->AddComponent<Button>()->onClick().AddListener(Action::Bind<&ClickCounter::Hit>(topCounter));
    const UiPress press = driver.Press("Play");
    ASSERT_TRUE(press) << press;
    EXPECT_EQ(topCounter->count, 1);
    EXPECT_EQ(counter->count, 0) << "the covered one is not reached";

    // Uncovered, the first drawn takes the press again.
    blocker->SetActive(false);
    // Both are now reachable, since the new one spans x 450 to 550 and the old one is centred on
    // (200, 1400); canvas order 0 comes before 10, so the old one wins.
    const UiPress first = driver.Press("Play");
    ASSERT_TRUE(first) << first;
    EXPECT_EQ(topCounter->count, 1);
    EXPECT_EQ(counter->count, 1);
}

}  // namespace
}  // namespace engine::testing
