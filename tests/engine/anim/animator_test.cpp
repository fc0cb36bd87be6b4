/*
 * Drives an animator through plays, cross-fades, parameters, events and controller swaps, and
 * checks the state it reports afterwards. The fixture gives each of its tests a host and one
 * object whose animator starts in the looping Movement state. Play and the cross-fades pick the
 * state, while Advance moves time and delivers the events it reaches to the components on that
 * object. That is why a test that wants the event at a state's start calls Advance(0) after Play.
 * The final test needs no host, as it reads malformed controllers and compares the error text.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/state_name_hash.h"
#include "engine/host.h"
#include "engine/json/field_reader.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"

namespace engine::anim {
namespace {

const char* kController = R"({
  "name": "Walker",
  "defaultState": "Movement",
  "parameters": [
    {"name": "vel", "type": "float"},
    {"name": "attackspeed", "type": "float", "default": 1},
    {"name": "count", "type": "int", "default": 3},
    {"name": "grounded", "type": "bool", "default": true},
    {"name": "jump", "type": "trigger"}
  ],
  "states": [
    {"name": "Movement", "length": 1.0, "loop": true, "events": [{"time": 0.5, "name": "OnStep"}]},
    {"name": "Attack", "length": 0.8, "speedParameter": "attackspeed",
     "events": [{"time": 0.5, "name": "OnHit"}, {"time": 0.0, "name": "OnAttackStart"}]},
    {"name": "Take Damage", "length": 0.25},
    {"name": "Die", "length": 1.0}
  ]
})";

// Parses the text again on each call. ControllerSwap relies on getting an object of its own, so
// that the replaced controller can expire while its successor plays.
AnimatorControllerPtr Controller() {
    return AnimatorController::Read(nlohmann::json::parse(kController));
}

// Counts the events it registered for.
struct EventLog : Behaviour, AnimationEventReceiver {
    // Names in the order they arrived, so a test can compare order and number at once.
    std::vector<std::string> received;
    EventLog() {
        RegisterAnimationEvent("OnHit", &EventLog::OnHit);
        RegisterAnimationEvent("OnAttackStart", &EventLog::OnAttackStart);
        RegisterAnimationEvent("OnStep", &EventLog::OnStep);
    }
    void OnHit() { received.push_back("OnHit"); }
    void OnAttackStart() { received.push_back("OnAttackStart"); }
    virtual void OnStep() { received.push_back("OnStep"); }
};

// Stands between two logs in the delivery test, to show that an exception in one handler does not
// keep the event from the next component.
struct ThrowingReceiver : Behaviour, AnimationEventReceiver {
    ThrowingReceiver() { RegisterAnimationEvent("OnHit", &ThrowingReceiver::OnHit); }
    void OnHit() { throw std::runtime_error("handler failed"); }
};

class AnimatorTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the host exists before the object and
    // the animator are created and is destroyed after the two raw pointers are gone.
    Host host;
    GameObject* object = GameObject::Create("Enemy");
    Animator* animator = object->AddComponent<Animator>();
    // Puts the animator on Movement at time 0, the starting point that the numbers in the tests
    // count from.
    void SetUp() override { animator->SetController(Controller()); }
};

TEST_F(AnimatorTest, FixedTimeCrossFadeWithStartOffset) {
    animator->Advance(0.3f);
    // The fade lasts 0.1 s and Attack starts 0.2 s in, which is 0.25 of its 0.8 s. Both arguments
    // are seconds here, whereas CrossFade takes fractions.
    animator->CrossFadeInFixedTime("Attack", 0.1f, 0.2f);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Movement")));
    AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName(StateNameToId("Attack")));
    EXPECT_TRUE(next.IsName(StateNameToId("Base Layer.Attack"))) << "full path hash";
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(next.length, 0.8f);
    EXPECT_FALSE(next.loop);

    animator->Advance(0.05f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The state being left keeps running during the fade: 0.3 s and 0.05 s of a 1 s clip give
    // 0.35.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.35f);
    animator->Advance(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));
    const AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(current.IsName(StateNameToId("Attack")));
    // Attack ran through the whole fade as well, so it stands at 0.2 + 0.1 = 0.3 s when it becomes
    // the current state.
    EXPECT_FLOAT_EQ(current.normalizedTime, 0.3f / 0.8f);
    // Outside a transition the next state's info has a zero hash, so callers can ask for it
    // without checking IsInTransition first.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // A negative offset starts at the beginning; a fade time of 0 switches at once.
    animator->CrossFadeInFixedTime(StateNameToId("Die"), 0.f, -1.f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Die")));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

TEST_F(AnimatorTest, CrossFadeDuringAFadeStartsFromTheStateItWasFadingTo) {
    animator->CrossFadeInFixedTime("Attack", 0.1f);
    animator->Advance(0.02f);
    // Only 0.02 s of the first fade has passed, yet Attack counts as the state being left and
    // Movement drops out.
    animator->CrossFadeInFixedTime("Take Damage", 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Attack")));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(StateNameToId("Take Damage")));
}

TEST_F(AnimatorTest, NormalisedCrossFadesMeasureInClipLengths) {
    animator->Advance(0.3f);
    animator->CrossFade("Attack", 0.25f, 0.5f);  // Movement is 1 s long: a fade of 0.25 s
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f) << "half of Attack's 0.8 s";
    animator->Advance(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // 0.2 s and 0.05 s reach the 0.25 s fade exactly, and a fade that reaches its length is over.
    animator->Advance(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));

    // The fade leaves Attack (0.8 s) even while a fade into it runs; Take Damage leaves at once.
    animator->CrossFade("Movement", 0.5f);
    // The fade from Attack would have lasted 0.5 of 0.8 s, or 0.4 s. This call replaces it and
    // measures Movement instead, which gives 0.5 s, so the 0.39 s step below does not finish it.
    animator->CrossFade("Take Damage", 0.5f);
    animator->Advance(0.39f);
    EXPECT_TRUE(animator->IsInTransition(0)) << "0.5 of the 1 s Movement it was fading to";
    // With no fade time Take Damage is current at once, so the next call measures its length: 2
    // times 0.25 s is 0.5 s.
    animator->CrossFadeInFixedTime("Take Damage", 0.f);
    animator->CrossFade("Die", 2.f);
    EXPECT_TRUE(animator->IsInTransition(0)) << "0.5 s from the 0.25 s Take Damage";
    // An unknown name also leaves a running fade alone; the one into Die goes on.
    animator->CrossFade("Fly", 0.1f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(StateNameToId("Die"))) << "unknown: no change";
}

TEST_F(AnimatorTest, PlayingFromANormalisedTimeStartsPartWayAndFiresFromThere) {
    auto* log = object->AddComponent<EventLog>();
    // Each row plays Attack from a fraction of its length. Starting at 0.75 skips the hit at 0.5,
    // and -1 is held to 0, so the event at the start is the one that fires.
    const struct {
        int layer;
        float normalizedTime;
        float expected;  // of Attack; -1: Movement still plays
        std::vector<std::string> events;
    } cases[] = {
        {0, 0.5f, 0.5f, {"OnHit"}},  // starts on the hit
        {0, 0.75f, 0.75f, {}},
        {0, -1.f, 0.f, {"OnAttackStart"}},
        {1, 0.5f, -1.f, {}},  // only layer 0 plays
    };
    for (const auto& c : cases) {
        // Returns to Movement before each row, so the row for layer 1 can show that the call
        // changed nothing and no row sees the Attack of the one before.
        animator->Play("Movement");
        log->received.clear();
        animator->PlayFromNormalizedTime(StateNameToId("Attack"), c.layer, c.normalizedTime);
        // A step of no length still delivers an event lying on the starting point, and passes no
        // time that would shift the expected value.
        animator->Advance(0.f);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (c.expected < 0) {
            EXPECT_TRUE(info.IsName(StateNameToId("Movement"))) << c.layer;
        } else {
            EXPECT_TRUE(info.IsName(StateNameToId("Attack")));
            EXPECT_FALSE(animator->IsInTransition(0));
            EXPECT_FLOAT_EQ(info.normalizedTime, c.expected);
        }
        EXPECT_EQ(log->received, c.events) << c.normalizedTime;
    }
}

TEST_F(AnimatorTest, TheAnimatorIsFoundOnTheObjectOrAmongItsChildrenInactiveOnesToo) {
    GameObject* root = GameObject::Create("Clone");
    // With no animator anywhere below the object, the answer is null.
    EXPECT_EQ(FindAnimatorInChildren(*root), nullptr);
    GameObject* body = GameObject::Create("Body");
    body->SetParent(root);
    GameObject* model = GameObject::Create("Model");
    model->SetParent(body);
    // The animator sits two levels down on an inactive object, so a search that stopped at direct
    // children or skipped inactive ones would miss it.
    model->SetActive(false);
    Animator* deep = model->AddComponent<Animator>();
    EXPECT_EQ(FindAnimatorInChildren(*root), deep);
    EXPECT_EQ(FindAnimatorInChildren(*object), animator) << "the object's own first";
}

TEST_F(AnimatorTest, UnknownStatesChangeNothing) {
    EXPECT_FALSE(animator->HasState(0, StateNameToId("Fly")));
    EXPECT_TRUE(animator->HasState(0, StateNameToId("Take Damage")));
    EXPECT_TRUE(animator->HasState(0, StateNameToId("Base Layer.Die")));
    // Die exists on layer 0 only; the same hash asked of another layer is not found.
    EXPECT_FALSE(animator->HasState(1, StateNameToId("Die")));
    EXPECT_FALSE(animator->HasState(0, StateNameToId("attack"))) << "names are case-sensitive";
    animator->CrossFadeInFixedTime("Fly", 0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Movement")));
}

TEST_F(AnimatorTest, SpeedsScaleTheClip) {
    animator->SetFloat("attackspeed", 0.5f);
    animator->Play("Attack");
    // At half speed 0.8 s of time moves the clip by 0.4 s, which is half its length.
    animator->Advance(0.8f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.5f);
    animator->SetSpeed(2.f);
    // The animator's speed multiplies the state's own: 2 times 0.5 is 1, so 0.4 s adds the other
    // half and the clip stands at its end.
    animator->Advance(0.4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    animator->SetSpeed(0.f);
    animator->Advance(1.f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f) << "speed 0 holds";
}

TEST_F(AnimatorTest, ParametersByNameOrHashKeepTheirType) {
    EXPECT_EQ(animator->GetInteger("count"), 3);
    EXPECT_TRUE(animator->GetBool("grounded"));
    animator->SetFloat(StateNameToId("vel"), 1.f);
    EXPECT_FLOAT_EQ(animator->GetFloat("vel"), 1.f);
    animator->SetInteger("vel", 7);  // a float parameter: left alone
    EXPECT_FLOAT_EQ(animator->GetFloat("vel"), 1.f);
    animator->SetFloat("missing", 2.f);
    // Setting an unknown name creates no parameter, and reading one gives 0.
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0.f);
    animator->SetTrigger("jump");
    // A trigger reads as a bool: true once set, false after its reset.
    EXPECT_TRUE(animator->GetBool("jump"));
    animator->ResetTrigger(StateNameToId("jump"));
    EXPECT_FALSE(animator->GetBool("jump"));
    ASSERT_EQ(animator->parameters().size(), 5u);
    // Parameters keep the order of the JSON, so index 1 is attackspeed.
    EXPECT_EQ(animator->parameters()[1].type, AnimatorParameterType::Float);
    EXPECT_EQ(animator->parameters()[1].nameHash, StateNameToId("attackspeed"));
}

TEST_F(AnimatorTest, EventsReachEveryComponentOfTheObjectThatRegisteredThem) {
    auto* first = object->AddComponent<EventLog>();
    // Added between the two logs on purpose: delivery meets the exception after the first log and
    // must still reach the second.
    object->AddComponent<ThrowingReceiver>();
    auto* second = object->AddComponent<EventLog>();
    auto* child = GameObject::Create("Child");
    child->SetParent(object);
    auto* onChild = child->AddComponent<EventLog>();

    animator->Play("Attack");
    animator->Advance(0.f);
    EXPECT_EQ(first->received, std::vector<std::string>{"OnAttackStart"})
        << "a state starting on an event fires it";
    // Ends at 0.39 s, just short of the hit at 0.4 s, so the count stays at 1.
    animator->Advance(0.39f);
    EXPECT_EQ(first->received.size(), 1u);
    animator->Advance(0.01f);  // reaches 0.5 of 0.8 s
    animator->Advance(1.f);    // past the end: nothing more, once per play
    const std::vector<std::string> expected{"OnAttackStart", "OnHit"};
    EXPECT_EQ(first->received, expected);
    EXPECT_EQ(second->received, expected) << "a throwing receiver does not stop the others";
    EXPECT_TRUE(onChild->received.empty()) << "only the animator's own object";
}

// Writes its place into a log shared by its siblings.
struct OrderedReceiver : Behaviour, AnimationEventReceiver {
    // Must be set before the first event arrives, because the handler writes through it without a
    // check.
    std::vector<int>* log = nullptr;
    int place = 0;
    OrderedReceiver() { RegisterAnimationEvent("OnAttackStart", &OrderedReceiver::OnAttackStart); }
    void OnAttackStart() { log->push_back(place); }
};

TEST_F(AnimatorTest, ManyReceiversAreCalledInComponentOrderOnce) {
    std::vector<int> log;
    std::vector<int> expected;
    // Eleven receivers of one event show that neither the order nor the single call per receiver
    // depends on there being just a few.
    for (int place = 0; place < 11; ++place) {
        auto* receiver = object->AddComponent<OrderedReceiver>();
        receiver->log = &log;
        receiver->place = place;
        expected.push_back(place);
    }
    animator->Play("Attack");
    animator->Advance(0.f);
    EXPECT_EQ(log, expected);
}

TEST_F(AnimatorTest, ACloneAnswersItsEventsThroughItself) {
    auto* original = object->AddComponent<EventLog>();
    animator->Play("Attack");
    animator->Advance(0.f);  // the original has found its receivers
    original->received.clear();
    // The clone is made after the original's animator has delivered an event. If it went on using
    // the receivers found then, its events would land in the original's log, which was cleared to
    // show this.
    GameObject* copy = Instantiate(*object);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<EventLog>();
    ASSERT_NE(copied, nullptr);
    copy->GetComponent<Animator>()->Play("Attack", 0.4f);  // starts on the hit at half the clip
    copy->GetComponent<Animator>()->Advance(0.f);
    EXPECT_EQ(copied->received, std::vector<std::string>{"OnHit"});
    EXPECT_TRUE(original->received.empty());
}

// The receivers found for one event serve the next only while the object's components stay as they were.
TEST_F(AnimatorTest, EventsFollowTheComponentsAsTheyComeAndGo) {
    // Restarts Attack on every call, so each call delivers exactly one OnAttackStart to each log
    // on the object.
    const auto fireAttackStart = [](Animator& fired) {
        fired.Play("Attack");
        fired.Advance(0.f);
    };
    const std::vector<std::string> once{"OnAttackStart"};
    const std::vector<std::string> twice{"OnAttackStart", "OnAttackStart"};
    auto* first = object->AddComponent<EventLog>();
    fireAttackStart(*animator);
    // Joins after an event has already been delivered, so the next one must look at the components
    // again. The first log then holds two entries and this one holds a single entry.
    auto* second = object->AddComponent<EventLog>();
    fireAttackStart(*animator);
    EXPECT_EQ(first->received, twice);
    EXPECT_EQ(second->received, once);

    DestroyImmediate(first);
    // From here on first points at released memory, so the test reads second alone. The step
    // passes no time and adds nothing to its count.
    host.Step(0.f);  // the destroyed receiver's memory is released
    fireAttackStart(*animator);
    EXPECT_EQ(second->received, twice);
}

TEST_F(AnimatorTest, LoopingStatesFireTheirEventsOnEveryLoop) {
    auto* log = object->AddComponent<EventLog>();
    animator->Advance(0.4f);
    EXPECT_TRUE(log->received.empty());
    animator->Advance(0.2f);  // 0.6
    animator->Advance(1.0f);  // 1.6
    animator->Advance(0.8f);  // 2.4
    // The event lies at 0.5 of each 1 s loop. The steps so far crossed 0.5 and 1.5, while 2.4 is
    // still short of 2.5.
    EXPECT_EQ(log->received.size(), 2u);
    animator->Advance(2.2f);  // 4.6: passes 2.5, 3.5 and 4.5
    // One long step fires the event once for each loop it crosses, so 2 and 3 make 5.
    EXPECT_EQ(log->received.size(), 5u);
}

TEST_F(AnimatorTest, TheHostAdvancesLiveAnimatorsInTheAnimationPhase) {
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // An inactive object's animator is passed over by the host's step, so its time stays at 0.25
    // and does not reach 0.5.
    object->SetActive(false);
    host.Step(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// Gives the animator a fresh controller when the attack hits, noting whether the one it replaced still
// lived right after.
struct ControllerSwap : Behaviour, AnimationEventReceiver {
    Animator* animator = nullptr;
    // Weak, so that watching the old controller does not itself keep it alive.
    std::weak_ptr<const AnimatorController> replaced;
    bool replacedLivedOn = false;
    ControllerSwap() {
        RegisterAnimationEvent("OnHit", &ControllerSwap::OnHit);
        RegisterAnimationEvent("OnStep", &ControllerSwap::OnStep);
    }
    void OnHit() {
        // Taken before the swap, since afterwards the animator no longer leads to the old
        // controller. Whatever still holds it at the check below is then the running step.
        replaced = animator->controller();
        animator->SetController(Controller());
        replacedLivedOn = !replaced.expired();
    }
    // Movement's own event arrives here after the swap; being registered is enough, and there is
    // nothing to record.
    void OnStep() {}
};

// The step reads the states (and the event's name) of the controller it began with: one a handler drops
// lives until the step ends, then goes.
TEST_F(AnimatorTest, AHandlerMayReplaceTheControllerItsStepReads) {
    auto* swap = object->AddComponent<ControllerSwap>();
    swap->animator = animator;
    animator->Play("Attack");
    // Passes the hit at 0.4 s, so the swap happens inside this call with 0.1 s of the step still
    // to go.
    animator->Advance(0.5f);
    EXPECT_TRUE(swap->replacedLivedOn);
    // Nothing may hold the old controller once the step has returned, or each swap would leave one
    // behind.
    EXPECT_TRUE(swap->replaced.expired());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Movement")))
        << "the new controller starts on its default state";
    animator->Advance(0.5f);
    // Exactly 0.5, so the 0.1 s left over from the earlier step was not carried into the new
    // controller.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// Steps its animator again from inside the attack's first event, so that the hit fires (and the controller
// is replaced) while the first event is still being delivered.
struct NestedStep : Behaviour, AnimationEventReceiver {
    Animator* animator = nullptr;
    bool replacedLivedOn = false;
    NestedStep() { RegisterAnimationEvent("OnAttackStart", &NestedStep::OnAttackStart); }
    void OnAttackStart() {
        const std::weak_ptr<const AnimatorController> before = animator->controller();
        // Moves from 0 to the hit at 0.4 s. The event being delivered must already count as fired,
        // or this call would deliver it again and recurse without end.
        animator->Advance(0.4f);
        // Both halves matter: the controller must really have been replaced, and the old one must
        // still be alive while the outer event is in progress.
        replacedLivedOn = !before.expired() && animator->controller() != before.lock();
    }
};

TEST_F(AnimatorTest, AControllerReplacedInANestedStepLivesUntilTheOutermostEventIsDelivered) {
    auto* nested = object->AddComponent<NestedStep>();
    nested->animator = animator;
    auto* swap = object->AddComponent<ControllerSwap>();
    swap->animator = animator;
    animator->Play("Attack");
    // The calls nest: this step fires OnAttackStart, its handler advances by 0.4 s, that fires
    // OnHit, and ControllerSwap replaces the controller two steps deep.
    animator->Advance(0.f);
    EXPECT_TRUE(nested->replacedLivedOn);
    // Checked after the outermost step has returned, which is when the last hold on the old
    // controller ends.
    EXPECT_TRUE(swap->replaced.expired());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(StateNameToId("Movement")));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

// Events on the points a step starts or ends on, a looping clip's wrap included, fire once each.
TEST_F(AnimatorTest, EventsOnAStepsBoundsFireOnce) {
    animator->SetController(AnimatorController::Read(nlohmann::json::parse(R"({
      "name": "Bounds",
      "states": [{"name": "Spin", "length": 0.5, "loop": true,
                  "events": [{"time": 0.0, "name": "OnAttackStart"}, {"time": 0.5, "name": "OnHit"}]}]
    })")));
    auto* log = object->AddComponent<EventLog>();
    const std::string start = "OnAttackStart", hit = "OnHit";
    // Spin lasts 0.5 s, so its hit falls at 0.25 s and its wrap at 0.5 s. A single step of 1.25 s
    // therefore meets the start at 0, 0.5 and 1.0 and the hit at 0.25, 0.75 and 1.25, six events
    // in time order. A negative step moves nothing back and fires nothing again.
    const struct {
        std::vector<float> steps;
        std::vector<std::string> events;
    } cases[] = {
        {{0.f, 0.f}, {start}},                  // on the start's point
        {{0.25f, 0.f, -1.f}, {start, hit}},     // ends on the hit; then no time passes
        {{0.25f, 0.25f}, {start, hit, start}},  // ends on the wrap
        {{0.5f, 0.25f}, {start, hit, start, hit}},
        {{1.25f}, {start, hit, start, hit, start, hit}},
    };
    for (const auto& c : cases) {
        // Playing the state anew makes the event at 0 due again, even where the row before ended
        // on it.
        animator->Play("Spin");
        log->received.clear();
        for (float step : c.steps) animator->Advance(step);
        EXPECT_EQ(log->received, c.events) << ::testing::PrintToString(c.steps);
    }
}

TEST(AnimatorControllerTest, MalformedControllersNameTheControllerAndMember) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"name": "C", "states": [{"name": "A", "length": "long"}]})",
         "C.states[0].length: expected a number"},
        {R"({"name": "C", "states": []})", "C.states: a controller needs at least one state"},
        {R"({"name": "C", "states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
         "C.states[1].name: a second state named 'A'"},
        {R"({"name": "C", "parameters": [{"name": "p", "type": "double"}], "states": [{"name": "A", "length": 1}]})",
         "C.parameters[0].type: expected float, int, bool or trigger"},
        {R"({"name": "C", "parameters": [{"name": "p", "type": "int"}],
             "states": [{"name": "A", "length": 1, "speedParameter": "p"}]})",
         "C.states[0].speedParameter: no float parameter named 'p'"},
        {R"({"name": "C", "states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "name": "E"}]}]})",
         "C.states[0].events[0].time"},
        {R"({"name": "C", "defaultState": "B", "states": [{"name": "A", "length": 1}]})",
         "C.defaultState: no state named 'B'"},
        {R"({"name": "C", "states": [{"name": "A", "length": 1, "exitState": "B"}]})",
         "C.states[0].exitState: no state named 'B'"},
        {R"({"name": "C", "states": [{"name": "A", "length": 1, "loop": true, "exitState": "A"}]})",
         "C.states[0].exitState: a looping state never reaches its end"},
    };
    for (const auto& c : cases) {
        try {
            AnimatorController::Read(nlohmann::json::parse(c.json));
            // Reached only if Read did not throw, so a controller that is wrongly accepted fails
            // the test.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const json::FieldError& error) {
            // Looks for the expected text inside the message, so a row may give just the member's
            // path, as the one for the event time does. An exception of another type is not caught
            // here and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine::anim
