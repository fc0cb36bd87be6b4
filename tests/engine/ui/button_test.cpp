/*
 * Drives a Button with synthetic pointer input and counts the clicks that reach a listener. A
 * scene starts a host, builds a canvas with a background and a button, and binds a counter to the
 * button's click event. Pointer calls take effect only when the host steps, so a test steps before
 * reading the count, whereas Press() runs the listeners at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/scene/destroy.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

struct ClickCounter : Behaviour {
    int count = 0;
    void Hit() { ++count; }
};

// A button in the left half of the screen over a background in canvas order 0.
struct ButtonScene {
    ButtonScene() {
        canvas = UIBuilder::MakeCanvas("canvas", 0);
        UIBuilder::MakeImage("background", canvas);
        GameObject* object = UIBuilder::MakeImage("button", canvas);
        object->GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1});
        button = object->AddComponent<Button>();
        counter = object->AddComponent<ClickCounter>();
        button->onClick().AddListener(Action::Bind<&ClickCounter::Hit>(counter));
    }

    // On the 1000 x 2000 screen the button ends at x = 500, so x = 250 hits it and x = 750 lands
    // beside it, on the background.
    static constexpr Vector2 kOnButton{250, 1000};
    static constexpr Vector2 kBeside{750, 1000};

    // Declared first so that the host exists before ui and before the constructor body creates
    // objects, and is destroyed after ui.
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    ClickCounter* counter = nullptr;
};

// The leading :: is needed: inside engine::testing a plain testing::Test would be looked up in
// this namespace.
class ButtonTest : public ::testing::Test, public ButtonScene {};

TEST(ButtonClickTest, ClickNeedsPressAndReleaseOverTheSameInteractableButton) {
    constexpr Vector2 kOnButton = ButtonScene::kOnButton;
    constexpr Vector2 kBeside = ButtonScene::kBeside;
    struct Case {
        const char* name;
        Vector2 down;
        Vector2 up;
        // Runs on the finished scene before the pointer goes down, so a row describes the state in
        // which the press happens.
        std::function<void(ButtonScene&)> setup;
        int clicks;
    };
    const Case cases[] = {
        {"click", kOnButton, kOnButton, [](ButtonScene&) {}, 1},
        {"released beside", kOnButton, kBeside, [](ButtonScene&) {}, 0},
        {"pressed beside", kBeside, kOnButton, [](ButtonScene&) {}, 0},
        {"button switched off", kOnButton, kOnButton,
         [](ButtonScene& t) { t.button->SetInteractable(false); }, 0},
        {"group not interactable", kOnButton, kOnButton,
         [](ButtonScene& t) { t.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"covered by a higher canvas", kOnButton, kOnButton,
         [](ButtonScene&) { UIBuilder::MakeImage("cover", UIBuilder::MakeCanvas("cover canvas", 3)); }, 0},
        {"cover lets touches through", kOnButton, kOnButton,
         [](ButtonScene&) {
             GameObject* cover = UIBuilder::MakeCanvas("cover canvas", 3);
             UIBuilder::MakeImage("cover", cover);
             // The group sits on the cover's canvas and applies to the image below it, so the
             // touch reaches the button although order 3 lies above order 0.
             cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         1},
    };
    for (const Case& c : cases) {
        ButtonScene fresh;
        c.setup(fresh);
        UIInput::PointerDown(c.down);
        UIInput::PointerUp(c.up);
        EXPECT_EQ(fresh.counter->count, 0) << c.name << ": dispatched only in the input phase";
        fresh.host.Step();
        EXPECT_EQ(fresh.counter->count, c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, ListenersAreAddedOnceAndRemovedByIdentity) {
    int closureCalls = 0;
    const Action closure = Action::Closure([&] { ++closureCalls; });
    button->onClick().AddListener(Action::Bind<&ClickCounter::Hit>(counter));  // equal: not added again
    button->onClick().AddListener(closure);
    button->onClick().AddListener(Action::Closure([] { throw std::runtime_error("listener failed"); }));
    // The scene's own Hit, the closure and the throwing closure make three.
    EXPECT_EQ(button->onClick().listenerCount(), 3);

    // Press() must return normally although one listener throws; an escaping exception would fail
    // the test.
    button->Press();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(closureCalls, 1);  // runs after a failing listener too

    // Bound actions are equal when method and target are, so a newly made one finds the listener
    // to remove.
    button->onClick().RemoveListener(Action::Bind<&ClickCounter::Hit>(counter));
    button->onClick().RemoveListener(Action::Closure([&] { ++closureCalls; }));  // another identity
    UIInput::Click(kOnButton);
    host.Step();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(closureCalls, 2);

    button->onClick().RemoveAllListeners();
    button->Press();
    EXPECT_EQ(closureCalls, 2);
}

TEST_F(ButtonTest, ListenerOfADestroyedObjectIsSkipped) {
    GameObject* other = GameObject::Create("other");
    auto* otherCounter = other->AddComponent<ClickCounter>();
    button->onClick().AddListener(Action::Bind<&ClickCounter::Hit>(otherCounter));
    // The listener list still holds an action bound to the destroyed component. Press() must pass
    // over it and still call the scene's own counter once.
    DestroyImmediate(other);
    button->Press();
    EXPECT_EQ(counter->count, 1);
}

TEST_F(ButtonTest, ButtonDestroyedBetweenPressAndReleaseIsNotClicked) {
    UIInput::PointerDown(kOnButton);
    host.Step();
    // The pressed object goes away before the release, so button and counter must not be used from
    // here on; the check reads the event system's pressed state instead.
    Destroy(button->gameObject());
    host.Step();
    UIInput::PointerUp(kOnButton);
    host.Step();
    EXPECT_FALSE(EventSystem::Current()->IsPointerPressed());
}

}  // namespace
}  // namespace engine::testing
