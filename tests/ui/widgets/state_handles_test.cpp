/*
 * Switches widgets between stored states and reads the result back from the image, label, layout
 * element, rectangle or toggle. A state handle holds a list of records and applies the one asked
 * for, and a request it cannot serve leaves the widget as it is. ToggleEffector turns changes of
 * its toggle into such requests, which StateLog records in place of a real handle. The sprite
 * animator at the end is tested on its own, on unscaled time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui/widgets/animations/toggle_effector.h"
#include "ui/widgets/animations/ui_sprite_animator.h"
#include "ui/widgets/state_handles/i2_text_location_state_handle.h"
#include "ui/widgets/state_handles/image_state_handle.h"
#include "ui/widgets/state_handles/layout_element_state_handle.h"
#include "ui/widgets/state_handles/rect_transform_state_handle.h"
#include "ui/widgets/state_handles/tmp_state_handler.h"

namespace game {
namespace {

class StateHandlesTest : public ::testing::Test {
protected:
    // The event is static and outlives the objects of a test, so listeners left on it would be
    // called by a later test's Invoke.
    ~StateHandlesTest() override { GameEventBus::OnLanguageChanged.Clear(); }

    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.1f}};
    engine::GameObject* object = engine::GameObject::Create("widget");
};

TEST_F(StateHandlesTest, TheFirstRecordOfAnIndexWinsAndAMissingIndexChangesNothing) {
    auto* image = object->AddComponent<engine::Image>();
    auto* secondary = engine::GameObject::Create("secondary")->AddComponent<engine::Image>();
    auto* handle = object->AddComponent<ImageStateHandle>();
    handle->image = image;
    handle->secondaryImage = secondary;
    // Two records carry index 1, and they differ in sprite, colour and enabled flag, so the checks
    // can tell which of them was applied.
    handle->imageStateDataList = {{.Enabled = true, .Index = 0, .Sprite = "off", .Color = {1, 0, 0, 1}},
                                  {.Enabled = false, .Index = 1, .Sprite = "first", .Color = {0, 1, 0, 1}},
                                  {.Enabled = true, .Index = 1, .Sprite = "second", .Color = {0, 0, 1, 1}}};
    handle->secondaryColors = {{0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}};

    handle->SetupState(1);
    EXPECT_EQ(image->sprite(), "first");
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(secondary->color(), engine::Vector4(0.2f, 0.2f, 0.2f, 1));

    handle->SetupState(7);
    EXPECT_EQ(image->sprite(), "first") << "no record 7";

    handle->imageStateDataList[2].Index = 2;  // the third record has no secondary colour
    // The sprite changes while the secondary image keeps its old colour: the missing entry in
    // secondaryColors skips that part only, not the whole state.
    handle->SetupState(2);
    EXPECT_EQ(image->sprite(), "second");
    EXPECT_EQ(secondary->color(), engine::Vector4(0.2f, 0.2f, 0.2f, 1));
}

TEST_F(StateHandlesTest, LabelRecordsAreReachedOnlyBelowTheirCount) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetFontSize(40);
    auto* handler = object->AddComponent<TMP_StateHandler>();
    handler->label = label;
    handler->stateDataList = {
        {.Enabled = true, .Index = 0, .Color = {1, 0, 0, 1}, .Material = nullptr, .FontSize = 0},
        {.Enabled = true, .Index = 5, .Color = {0, 1, 0, 1}, .Material = nullptr, .FontSize = 20}};

    const engine::Material* material = label->material();
    // The number asked for is held against the length of the list, so 5 is refused even though a
    // record with Index 5 exists.
    handler->SetTextState(5);
    EXPECT_EQ(label->color(), engine::Vector4(1.0f)) << "5 is not below 2";
    // These are the values just outside the valid range of 0 to 1 for two records.
    for (int refused : {-1, 2}) handler->SetTextState(refused);
    EXPECT_EQ(label->color(), engine::Vector4(1.0f));

    handler->SetTextState(0);
    EXPECT_EQ(label->color(), engine::Vector4(1, 0, 0, 1));
    EXPECT_EQ(label->fontSize(), 40) << "size 0 keeps the label's";
    EXPECT_EQ(label->material(), material) << "no material: kept";
}

TEST_F(StateHandlesTest, ALanguageSwitchReappliesTheRememberedState) {
    auto* label = object->AddComponent<engine::Text>();
    auto* handle = object->AddComponent<I2TextLocationStateHandle>();
    handle->label = label;
    handle->i2TextLocationDataList = {{.Index = 0, .Enable = true, .KeyI2 = "tab_home"},
                                      {.Index = 1, .Enable = true, .KeyI2 = "tab_shop"}};

    // A marker text: finding it replaced proves that the language event made the handle write the
    // label again.
    label->SetText("stale");
    GameEventBus::OnLanguageChanged.Invoke("fr");
    // The expected text comes from the same lookup by key, so the test does not depend on the
    // wording of a translation.
    EXPECT_EQ(label->text(), TextUtility::GetI2("tab_home")) << "never set: state 0";

    handle->SetupState(1);
    handle->SetupState(9);  // no such record: remembered state stays 1
    label->SetText("stale");
    GameEventBus::OnLanguageChanged.Invoke("de");
    EXPECT_EQ(label->text(), TextUtility::GetI2("tab_shop"));

    handle->i2TextLocationDataList[1].Enable = false;
    // The same state is asked for again because editing a record does not touch the label; the
    // record is read when a state is applied.
    handle->SetupState(1);
    EXPECT_FALSE(label->enabled());
}

TEST_F(StateHandlesTest, SavedStatesNumberOnAndAStoppedTweenLeavesTheRectangleWhereItWas) {
    auto* element = object->AddComponent<engine::LayoutElement>();
    auto* layout = object->AddComponent<LayoutElementStateHandle>();
    // Stores the element as it stands, with its width unset, as state 0. SaveCurrentState then
    // appends the width of 120 under the next number.
    layout->Reset();
    element->SetPreferredWidth(120);
    layout->SaveCurrentState();
    ASSERT_EQ(layout->stateDatas.size(), 2u);
    EXPECT_EQ(layout->stateDatas[1].Index, 1);
    layout->SetupState(0);
    EXPECT_EQ(element->preferredWidth(), engine::LayoutElement::kUnset);
    layout->SetupStateSmooth(1);
    EXPECT_EQ(element->preferredWidth(), 120) << "applied at once";

    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* handle = object->AddComponent<RectTransformStateHandle>();
    // Linear over 1 s makes the position easy to predict: after 5 frames of 0.1 s, x is half of
    // 100.
    handle->ease = engine::Ease::Linear;
    handle->duration = 1;
    handle->Reset();
    handle->stateDatas.push_back(
        {.Index = 1, .anchoredPosition = {100, 0}, .localScale = {2, 2, 2}, .sizeDelta = {300, 300}});
    handle->SetupStateSmooth(1);
    host.Step(5);
    const engine::Vector2 halfway = rect->anchoredPosition();
    EXPECT_NEAR(halfway.x, 50, 1e-3f);
    // The running tween is stopped before the record is looked up, so even a state that does not
    // exist freezes the rectangle where it is.
    handle->SetupState(4);  // no such record, but the running tween stops
    // One more second would have carried a tween that was still running to its end at 100.
    host.Step(10);
    EXPECT_EQ(rect->anchoredPosition(), halfway);
    handle->SetupState(1);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(300, 300));
}

// Records the states its effector asks for.
class StateLog final : public AnimationStateBase {
public:
    void SetupState(int stateIndex) override { states.push_back(stateIndex); }
    // Smooth requests are logged with 10 added, so one list shows both the state and the way it
    // was asked for: 11 is a smooth change to state 1, 1 an immediate one.
    void SetupStateSmooth(int stateIndex) override { states.push_back(10 + stateIndex); }
    std::vector<int> states;
};

// On and off are counted apart from the values of OnValueChanged, because a silent set raises the
// former but not the latter.
struct EffectorEvents : engine::Behaviour {
    int on = 0;
    int off = 0;
    std::vector<bool> values;
    void On() { ++on; }
    void Off() { ++off; }
    void Value(bool value) { values.push_back(value); }
};

// Returns the effector and hands the log and the event counter back through the two reference
// parameters. The scene owns all the components, so the caller must not delete them.
ToggleEffector* MakeEffector(const std::string& name, StateLog*& log, EffectorEvents*& events) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::Toggle>();
    log = object->AddComponent<StateLog>();
    events = object->AddComponent<EffectorEvents>();
    auto* effector = object->AddComponent<ToggleEffector>();
    // Nothing assigns the effector's Toggle, which the test uses later, so the toggle and the log
    // must already be on the object when Reset and Awake run.
    effector->Reset();
    effector->Awake();
    // Listeners join after Awake, so anything raised during the set-up is not counted.
    effector->OnToggleOn.AddListener(engine::Delegate<>::Bind<&EffectorEvents::On>(events));
    effector->OnToggleOff.AddListener(engine::Delegate<>::Bind<&EffectorEvents::Off>(events));
    effector->OnValueChanged.AddListener(engine::Delegate<bool>::Bind<&EffectorEvents::Value>(events));
    return effector;
}

TEST_F(StateHandlesTest, AToggleSwitchedOnIsNotInteractableAndASilentSetRaisesNoValueEvent) {
    StateLog* firstLog = nullptr;
    EffectorEvents* first = nullptr;
    ToggleEffector* a = MakeEffector("a", firstLog, first);
    StateLog* secondLog = nullptr;
    EffectorEvents* second = nullptr;
    ToggleEffector* b = MakeEffector("b", secondLog, second);
    auto* group = object->AddComponent<engine::ToggleGroup>();
    a->Toggle->SetGroup(group);
    b->Toggle->SetGroup(group);

    a->Toggle->Press();
    EXPECT_TRUE(a->Toggle->isOn());
    // While on, the toggle takes no further press, so the user cannot switch it off directly; only
    // another member of the group or code can.
    EXPECT_FALSE(a->Toggle->interactable());
    EXPECT_EQ(firstLog->states, std::vector<int>{11}) << "smooth to state 1";
    EXPECT_EQ(first->values, std::vector<bool>{true});

    // Pressing b makes the group switch a off, and a's effector reacts to that as to any other
    // change, with a smooth request for state 0.
    b->Toggle->Press();
    EXPECT_TRUE(a->Toggle->interactable()) << "switched off by its group";
    EXPECT_EQ(firstLog->states.back(), 10);

    first->values.clear();
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(firstLog->states.back(), 1) << "at once";
    // The first was the press, the second this silent set: OnToggleOn still fires, and only
    // OnValueChanged is left out.
    EXPECT_EQ(first->on, 2);
    EXPECT_TRUE(first->values.empty());
    EXPECT_FALSE(a->Toggle->interactable());

    // With both flags true the change is smooth and announced, the opposite of the silent set
    // above.
    a->SetValue(false, true, true);
    EXPECT_EQ(firstLog->states.back(), 10);
    EXPECT_EQ(first->values, std::vector<bool>{false});
    EXPECT_FALSE(a->Toggle->isOn());
}

// Frames of 0.01 s under time scale 0: the animator runs on the unscaled clock.
TEST(UISpriteAnimatorTest, EightFramesAtThirtyPerSecondWrapAndANegativeRateStaysInRange) {
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.01f}};
    engine::Time::SetTimeScale(0);
    engine::GameObject* object = engine::GameObject::Create("spinner");
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("own");
    // The object is inactive while the frames are added, so the activation finds the full list and
    // can show frame 0 at once.
    object->SetActive(false);
    auto* animator = object->AddComponent<UISpriteAnimator>();
    for (int i = 0; i < 8; ++i) animator->frames.push_back("frame" + std::to_string(i));
    object->SetActive(true);
    EXPECT_EQ(image->overrideSprite(), "frame0");

    struct Case {
        int steps;  // of 0.01 s
        int frame;
    };
    // The frame is the whole part of time x 30, modulo 8: 0.03 s gives 0.9 and so 0, 0.04 s gives
    // 1.2 and so 1, 0.26 s gives 7.8 and so 7, and 0.27 s gives 8.1, which wraps to 0.
    const Case cases[] = {{3, 0}, {1, 1}, {22, 7}, {1, 0}};  // 0.03, 0.04, 0.26, 0.27 s
    for (const Case& c : cases) {
        host.Step(c.steps);
        EXPECT_EQ(animator->shownFrame(), c.frame) << c.steps;
    }
    // The animation goes through the override sprite, so the image's own sprite is untouched.
    EXPECT_EQ(image->sprite(), "own");

    animator->fps = -30;
    // 0.4 s at -30 per second runs 12 frames backwards, more than one full round of 8, so the wrap
    // below zero is crossed.
    for (int i = 0; i < 40; ++i) {
        host.Step();
        ASSERT_GE(animator->shownFrame(), 0);
        ASSERT_LT(animator->shownFrame(), 8);
    }
    animator->ShowFrame(-3);
    // The remainder of -3 by 8 is -3 in C++, so a negative result has to have 8 added, giving 5.
    EXPECT_EQ(animator->shownFrame(), 5);

    object->SetActive(false);
    // Deactivating clears the override, which lets the image show its own sprite again.
    EXPECT_EQ(image->overrideSprite(), "");
    object->SetActive(true);
    EXPECT_EQ(animator->shownFrame(), 0) << "restarts at frame 0";
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game
