/*
 * Checks how a badge decides whether to show: through a logic object made for its key, through
 * pushes sent by the hub, or through a state set by hand. A probe logic registered for one key
 * lets tests choose its answer and count its calls, while the other keys used here are driven by
 * the hub. Each badge reports its changes into a shared event list, which tells a repeated state
 * from a new one. Hub pushes arrive only when the host steps, whereas a logic's refresh request
 * acts at once.
 */
#include "ui/notify/notify_element.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "ui/notify/notify_factory.h"
#include "ui/notify/notify_hub.h"

namespace game {
namespace {

// A logic whose answer and poll interval the test sets; it counts evaluations and holds its trigger.
struct ProbeState {
    bool answer = false;
    // Takes precedence over the answer: while set, an evaluation throws after it has been counted.
    bool fails = false;
    float interval = 0;
    int evaluations = 0;
    int attached = 0;
    int detached = 0;
    // Set only between attach and detach, so a test can reach the logic's own refresh trigger;
    // with several probes alive it would hold the one attached last.
    NotifyLogicBase* live = nullptr;
};
// Global because the factory creates the logic itself and a test has no way to hand it an object.
// The fixture resets it before each test.
ProbeState probe;

class ProbeNotifyLogic : public NotifyLogicBase {
public:
    ProbeNotifyLogic() : NotifyLogicBase(NotifyKeyName::Shop) {}
    float PollInterval() const override { return probe.interval; }
    bool Evaluate() override {
        ++probe.evaluations;
        if (probe.fails) throw std::runtime_error("broken condition");
        return probe.answer;
    }

protected:
    void OnAttach() override {
        ++probe.attached;
        probe.live = this;
    }
    void OnDetach() override {
        ++probe.detached;
        probe.live = nullptr;
    }
};

// Badges with an image each, on objects made inactive so a test enables them when it wants.
class NotifyElementTest : public ::testing::Test {
protected:
    // Quarter-second frames are exact in binary, so four steps add up to exactly one second of
    // polling.
    NotifyElementTest() : host(engine::TestHostOptions{.frameSeconds = 0.25f}) {
        probe = {};
        NotifyFactory::Register<ProbeNotifyLogic>();
        engine::GameObject::Create("hub")->AddComponent<NotifyHub>();
    }

    NotifyElement* MakeBadge(NotifyKeyName key, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create("badge");
        // Key, image and listener are set while the object is inactive, because enabling evaluates
        // the badge right away; set later, the image would miss that first result and the event
        // list its first entry.
        object->SetActive(false);
        auto* badge = object->AddComponent<NotifyElement>();
        badge->keyName = key;
        badge->notifyImge = object->AddComponent<engine::Image>();
        badge->StateChanged += engine::Delegate<bool>::Closure([this, badge](bool on) {
            events.push_back({badge, on});
        });
        object->SetActive(active);
        return badge;
    }

    int EventsOf(const NotifyElement* badge) const {
        int count = 0;
        for (const auto& event : events) count += event.first == badge ? 1 : 0;
        return count;
    }

    engine::TestHost host;
    std::vector<std::pair<const NotifyElement*, bool>> events;
};

TEST_F(NotifyElementTest, ALogicIsEvaluatedAtEnableInTheFirstFrameOnItsTriggerAndEachPollOnTheRealClock) {
    probe.interval = 1;
    probe.answer = true;
    NotifyElement* badge = MakeBadge(NotifyKeyName::Shop);
    ASSERT_NE(badge->logic(), nullptr);
    EXPECT_EQ(probe.evaluations, 1);  // forced at enable
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(badge->IsShowing());
    EXPECT_TRUE(badge->notifyImge->enabled());

    host.host().SetTimeScale(0);  // polling follows the real clock
    host.Step();
    EXPECT_EQ(probe.evaluations, 2);  // first-frame poll
    EXPECT_EQ(events.size(), 1u) << "an unchanged result raises nothing";
    // Three frames make 0.75 s since the last poll, still short of the 1 s interval; the fourth
    // completes it.
    host.Step(3);
    EXPECT_EQ(probe.evaluations, 2);
    host.Step();
    EXPECT_EQ(probe.evaluations, 3);

    probe.answer = false;
    // Evaluates without waiting for a frame or the next poll, and since the answer has changed it
    // raises the second event.
    probe.live->RequestRefresh();
    EXPECT_EQ(probe.evaluations, 4);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events.back().second);
    EXPECT_FALSE(badge->notifyImge->enabled());
}

TEST_F(NotifyElementTest, DisableDropsTheLogicAndEnableForcesTheStoredStateAgain) {
    probe.answer = true;
    NotifyElement* badge = MakeBadge(NotifyKeyName::Shop);
    badge->gameObject()->SetActive(false);
    EXPECT_EQ(probe.detached, 1);
    EXPECT_EQ(badge->logic(), nullptr);
    badge->gameObject()->SetActive(true);
    EXPECT_EQ(probe.attached, 2);
    // One event comes from each enable. Disabling raises none, and the answer stays true
    // throughout, so only a forced apply explains the second.
    EXPECT_EQ(EventsOf(badge), 2) << "forced evaluation re-applies an unchanged state";
}

TEST_F(NotifyElementTest, AFailingLogicShowsNoBadgeAndARefreshInsideARefreshIsDropped) {
    probe.answer = true;
    NotifyElement* badge = MakeBadge(NotifyKeyName::Shop);
    // The listener asks for a refresh from within the change it is told about. Added after the
    // enable, it first runs on the refresh below, making the count 2: one at enable and one here.
    badge->StateChanged += engine::Delegate<bool>::Closure([badge](bool) { badge->Refresh(); });
    probe.answer = false;
    badge->Refresh();
    EXPECT_EQ(probe.evaluations, 2) << "the nested refresh was evaluated";
    probe.fails = true;
    // The answer is true, so only the thrown exception can keep the badge dark; it must also not
    // escape from Refresh.
    probe.answer = true;
    badge->Refresh();
    EXPECT_FALSE(badge->IsShowing());
}

TEST_F(NotifyElementTest, HubPushesLandNextFrameInOrderAndAChannelForgetsItsStateWithItsLastBadge) {
    engine::Ref<NotifyHub> hub = NotifyHub::Instance();
    ASSERT_TRUE(hub);
    hub->InvokeNotify(NotifyKeyName::Profile, true);
    // The push has to land before the badge exists, so that the badge can only learn it from the
    // state kept by the hub.
    host.Step();
    NotifyElement* first = MakeBadge(NotifyKeyName::Profile);
    EXPECT_TRUE(first->IsShowing()) << "a push made before any badge listened";

    hub->InvokeNotify(NotifyKeyName::Profile, false);
    hub->InvokeNotify(NotifyKeyName::Profile, true);
    hub->InvokeNotify(NotifyKeyName::Profile, false);
    EXPECT_TRUE(first->IsShowing()) << "nothing before the next frame";
    host.Step();
    EXPECT_FALSE(first->IsShowing()) << "the last push wins";

    hub->InvokeNotify(NotifyKeyName::Profile, true);
    host.Step();
    // This was the channel's only badge, so its true state is dropped with it and the next badge
    // starts dark.
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(hub->GetNotifyState(NotifyKeyName::Profile));
    NotifyElement* later = MakeBadge(NotifyKeyName::Profile);
    EXPECT_FALSE(later->IsShowing());
}

TEST_F(NotifyElementTest, EveryBadgeGetsAPushWhenACallbackUnbindsAnotherOrFails) {
    engine::Ref<NotifyHub> hub = NotifyHub::Instance();
    ASSERT_TRUE(hub);
    NotifyElement* unbinder = MakeBadge(NotifyKeyName::DeluxeStarterPack);
    NotifyElement* unbound = MakeBadge(NotifyKeyName::DeluxeStarterPack);
    NotifyElement* last = MakeBadge(NotifyKeyName::DeluxeStarterPack);
    // Rebinding the second badge takes it off the list and puts it back at the end.
    unbinder->StateChanged += engine::Delegate<bool>::Closure([unbound](bool) {
        unbound->gameObject()->SetActive(false);
        unbound->gameObject()->SetActive(true);
    });
    int failures = 0;
    hub->RegisterNotify(NotifyKeyName::DeluxeStarterPack, engine::Delegate<bool>::Closure([&](bool) {
                            // Counted from registration on, so a final 1 also shows that
                            // registering alone does not call the listener.
                            ++failures;
                            throw std::runtime_error("broken listener");
                        }));
    NotifyElement* afterFailure = MakeBadge(NotifyKeyName::DeluxeStarterPack);
    // Drops the events raised when the badges were enabled, so the counts below belong to the push
    // alone.
    events.clear();
    engine::LogCapture log;
    hub->InvokeNotify(NotifyKeyName::DeluxeStarterPack, true);
    host.Step();
    for (NotifyElement* badge : {unbinder, unbound, last, afterFailure}) EXPECT_TRUE(badge->IsShowing());
    EXPECT_EQ(EventsOf(last), 1);
    EXPECT_EQ(EventsOf(afterFailure), 1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken listener"));
}

TEST_F(NotifyElementTest, KeyAndManualStateChanges) {
    NotifyElement* badge = MakeBadge(NotifyKeyName::Profile);
    badge->SetManualState(true);
    EXPECT_FALSE(badge->IsShowing()) << "stored only under a key other than None";
    events.clear();
    // Leaving the hub's key raises an off event even though a manual true is stored; that state is
    // applied only when the badge is enabled again.
    badge->SetKeyName(NotifyKeyName::None);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].second);
    badge->gameObject()->SetActive(false);
    badge->gameObject()->SetActive(true);
    EXPECT_TRUE(badge->IsShowing()) << "the stored manual state shows at the next enable";

    badge->gameObject()->SetActive(false);
    events.clear();
    badge->SetKeyName(NotifyKeyName::Shop);
    EXPECT_FALSE(badge->isBound()) << "an inactive badge binds nothing";
    badge->SetKeyName(NotifyKeyName::None);
    badge->SetManualState(true);
    // The three calls above raise two events between them, and the badge must stay dark after the
    // last although true was stored.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].second) << "applied while inactive reads as off";
    EXPECT_FALSE(badge->IsShowing());
}

TEST_F(NotifyElementTest, ACopyLightsItsOwnImageNotTheOriginals) {
    NotifyElement* original = MakeBadge(NotifyKeyName::Shop, false);
    engine::GameObject* copy = engine::Instantiate(*original->gameObject());
    auto* badge = copy->GetComponent<NotifyElement>();
    ASSERT_NE(badge, nullptr);
    // The image reference has to be moved over to the copy's own component; left as it was, the
    // copy would switch the original's image.
    EXPECT_EQ(badge->notifyImge.Get(), copy->GetComponent<engine::Image>());
}

}  // namespace
}  // namespace game
