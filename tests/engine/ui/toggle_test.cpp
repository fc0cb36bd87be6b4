/*
 * Drives buttons and toggles through the event system and checks their press, highlight and
 * disabled colours, the pointer events they get and the value events toggles raise. Controls built
 * by MakeControl cover the left half of the screen, so a pointer at kOn hits them and one at
 * kBeside misses. Pointer calls made on EventSystem::Current() take effect at once, while a hover
 * sent through UIInput waits for the host's next step. Log components on the control's object
 * record what arrives, and the tests compare those lists in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_driver.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

struct ValueLog : Behaviour {
    std::vector<bool> values;
    void Changed(bool value) { values.push_back(value); }
};

// Hears every pointer event its object gets, beside the control on the same object.
struct PointerLog final : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler {
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
};

class ControlTest : public ::testing::Test {
protected:
    // A control over the left half of the screen.
    template <class T>
    T* MakeControl(const std::string& name) {
        // The image starts out filling the canvas, so pulling the right anchor in to 0.5 leaves x
        // from 0 to 500 of the 1000-wide screen.
        GameObject* object = UIBuilder::MakeImage(name, canvas);
        object->GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1});
        return object->AddComponent<T>();
    }

    // The toggle gets no graphic and no canvas, so a pointer cannot reach it; tests change it
    // through SetIsOn and Press, and log hands the listener back to the caller.
    Toggle* MakeToggle(const std::string& name, ValueLog*& log) {
        GameObject* object = GameObject::Create(name);
        auto* toggle = object->AddComponent<Toggle>();
        log = object->AddComponent<ValueLog>();
        toggle->onValueChanged().AddListener(Delegate<bool>::Bind<&ValueLog::Changed>(log));
        return toggle;
    }

    static constexpr Vector2 kOn{250, 1000};
    static constexpr Vector2 kBeside{750, 1000};

    TestHost host;
    UIBuilder ui;
    // Members are initialised in declaration order, so the host and the builder exist before the
    // canvas is made; this has to stay below them.
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
};

TEST_F(ControlTest, PressTintsTheTargetUntilReleaseOrExitAndEveryHandlerOnTheObjectHears) {
    auto* button = MakeControl<Button>("button");
    auto* image = button->gameObject()->GetComponent<Image>();
    auto* log = button->gameObject()->AddComponent<PointerLog>();
    button->SetTargetGraphic(image);
    const Vector4 pressed{0.5f, 0.5f, 0.5f, 1};
    button->SetPressedColor(pressed);
    EventSystem& events = *EventSystem::Current();

    events.PointerDown(kOn);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->color(), pressed);
    events.PointerMove({260, 1000});
    EXPECT_TRUE(button->IsPressed()) << "a move inside keeps the press";
    events.PointerMove(kBeside);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->color(), Vector4{1.0f});
    // The release lands outside the button, yet the object that took the press still gets the up,
    // after its exit.
    events.PointerUp(kBeside);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "exit", "up"}));

    log->events.clear();
    events.PointerDown(kOn);
    events.PointerUp(kOn);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "exit"})) << "the touch ending leaves";

    button->SetInteractable(false);
    events.PointerDown(kOn);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->color(), Vector4{1.0f}) << "a control that is not interactable is not tinted";
    events.PointerUp(kOn);
}

TEST_F(ControlTest, ASwitchedOffControlShowsItsDisabledColourAndGetsItsNormalOneBack) {
    auto* button = MakeControl<Button>("button");
    auto* image = button->gameObject()->GetComponent<Image>();
    const Vector4 normal{0.2f, 0.6f, 0.3f, 1};
    const Vector4 disabled{0.5f, 0.5f, 0.5f, 1};
    button->SetTargetGraphic(image);
    button->SetNormalColor(normal);
    EventSystem& events = *EventSystem::Current();

    events.PointerDown(kOn);
    // Switching off in mid-press drops the press, and the graphic goes back to normal instead of
    // keeping the pressed tint.
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->color(), normal) << "without a disabled colour the graphic keeps its colour";
    events.PointerUp(kOn);

    button->SetDisabledColor(disabled);
    EXPECT_EQ(image->color(), disabled) << "set while switched off, it shows at once";
    events.PointerDown(kOn);
    EXPECT_EQ(image->color(), disabled) << "a press on it tints nothing";
    events.PointerUp(kOn);
    button->SetInteractable(true);
    EXPECT_EQ(image->color(), normal);
    events.PointerDown(kOn);
    // No pressed colour is set in this test, so the check relies on the default one differing from
    // normal.
    EXPECT_NE(image->color(), normal) << "pressed";
    button->SetInteractable(false);
    EXPECT_EQ(image->color(), disabled) << "switched off while pressed";
}

TEST_F(ControlTest, TheMouseOverAControlHighlightsItUntilItLeavesAndAPressBeatsTheHighlight) {
    auto* button = MakeControl<Button>("button");
    auto* image = button->gameObject()->GetComponent<Image>();
    button->SetTargetGraphic(image);
    const Vector4 normal{1.0f};
    const Vector4 pressed{0.5f, 0.5f, 0.5f, 1};
    const Vector4 highlighted{0.8f, 0.8f, 0.8f, 1};
    button->SetPressedColor(pressed);
    button->SetHighlightedColor(highlighted);

    UIInput::MouseHover(kOn);
    EXPECT_FALSE(button->IsHighlighted()) << "dispatched only in the input phase";
    host.Step();
    EXPECT_TRUE(button->IsHighlighted());
    EXPECT_EQ(image->color(), highlighted);
    EventSystem& events = *EventSystem::Current();
    events.MouseHover({260, 1000});
    EXPECT_TRUE(button->IsHighlighted()) << "a move inside keeps it";
    events.MouseHover(kBeside);
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_EQ(image->color(), normal);

    events.MouseHover(kOn);
    events.PointerDown(kOn);
    EXPECT_EQ(image->color(), pressed) << "pressed beats highlighted";
    events.PointerUp(kOn);
    EXPECT_EQ(image->color(), highlighted) << "released under the mouse, it is highlighted again";
    events.MouseLeft();
    EXPECT_FALSE(button->IsHighlighted()) << "the mouse left the window";
    EXPECT_EQ(image->color(), normal);

    events.MouseHover(kOn);
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_EQ(image->color(), normal);
    // Leaving and coming back gives the button a fresh enter while it is switched off, which must
    // not light it.
    events.MouseHover(kBeside);
    events.MouseHover(kOn);
    EXPECT_FALSE(button->IsHighlighted()) << "a control that is not interactable is not highlighted";
    button->SetInteractable(true);
    // The mouse is taken away first, so a highlight seen after the touch could come from nothing
    // but the touch.
    events.MouseLeft();

    events.PointerDown(kBeside);
    events.PointerMove(kOn);
    events.PointerUp(kOn);
    EXPECT_FALSE(button->IsHighlighted()) << "a touch's press and moves never hover";
}

// One true ends up in the log: the click flips the toggle on and is recorded, the silent set to
// false is not, SetIsOn(false) finds the value already false, and both later presses are refused
// because the toggle is switched off.
TEST_F(ControlTest, ToggleClicksFlipItAndTheSilentSetRaisesNoValueEvent) {
    auto* toggle = MakeControl<Toggle>("toggle");
    auto* log = toggle->gameObject()->AddComponent<ValueLog>();
    toggle->onValueChanged().AddListener(Delegate<bool>::Bind<&ValueLog::Changed>(log));
    EventSystem& events = *EventSystem::Current();
    events.PointerDown(kOn);
    events.PointerUp(kOn);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetInteractable(false);
    toggle->Press();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(UiDriver().Press("toggle").message, "'toggle' is not interactable");
    EXPECT_EQ(log->values, (std::vector<bool>{true}));
}

TEST_F(ControlTest, GroupKeepsOneToggleOnUnlessItAllowsNone) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    ValueLog* logA = nullptr;
    ValueLog* logB = nullptr;
    Toggle* a = MakeToggle("a", logA);
    Toggle* b = MakeToggle("b", logB);
    // Switched on before it joins the group, so its log starts with true and the false that
    // follows comes from the group.
    a->SetIsOn(true);
    a->SetGroup(group);
    b->SetGroup(group);
    // The silence covers b's own event; a is switched off with a normal one.
    b->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(a->isOn()) << "the others switch off even for a silent set";
    EXPECT_EQ(logA->values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logB->values.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    // A press would flip b off and leave the group with none on, so it is refused until
    // SetAllowSwitchOff(true).
    b->Press();
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    group->SetAllowSwitchOff(true);
    b->Press();
    EXPECT_FALSE(group->AnyTogglesOn());

    // Once b has left, a going on no longer reaches it, and both end up on.
    b->SetGroup(nullptr);
    b->SetIsOn(true);
    a->SetIsOn(true);
    EXPECT_TRUE(b->isOn()) << "a toggle that left the group is not switched off by it";
}

}  // namespace
}  // namespace engine::testing
