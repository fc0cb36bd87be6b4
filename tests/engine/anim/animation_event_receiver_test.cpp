/*
 * Checks how event names reach member functions: by exact match, in registration order, from a
 * list that may grow during delivery, and from a list taken over from another receiver. The
 * receivers register their handlers in their constructors and record the calls in a string or in
 * counters. The tests send names in and compare that record with what they expect.
 */
#include "engine/anim/animation_event_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine::anim {
namespace {

// Names that differ by case, by a suffix or not at all; each handler writes its letter.
struct NearNames : AnimationEventReceiver {
    std::string calls;
    NearNames() {
        RegisterAnimationEvent("OnHit", &NearNames::A);
        RegisterAnimationEvent("OnHitEnd", &NearNames::B);
        // A name registered twice keeps both handlers, so OnHit runs A and then C.
        RegisterAnimationEvent("OnHit", &NearNames::C);
        RegisterAnimationEvent("onhit", &NearNames::D);
    }
    void A() { calls += 'A'; }
    void B() { calls += 'B'; }
    void C() { calls += 'C'; }
    void D() { calls += 'D'; }
};

TEST(AnimationEventReceiverTest, OnlyHandlersOfTheExactNameRunInRegistrationOrder) {
    struct Case {
        std::string_view event;
        std::string_view calls;
    };
    for (const Case& c : {Case{"OnHit", "AC"}, Case{"OnHitEnd", "B"}, Case{"onhit", "D"}, Case{"OnHi", ""},
                          Case{"OnHitEnd ", ""}, Case{"", ""}}) {
        NearNames receiver;
        const bool expected = !c.calls.empty();
        EXPECT_EQ(receiver.HandlesAnimationEvent(c.event), expected) << c.event;
        EXPECT_EQ(receiver.ReceiveAnimationEvent(c.event), expected) << c.event;
        EXPECT_EQ(receiver.calls, c.calls) << c.event;
    }
}

// Its first handler registers a second one for the same name.
struct Growing : AnimationEventReceiver {
    int firstCalls = 0;
    int laterCalls = 0;
    Growing() { RegisterAnimationEvent("OnGrow", &Growing::First); }
    void First() {
        // Without this guard each OnGrow would add one more Later, and the counts in the test
        // would not hold.
        if (++firstCalls == 1) RegisterAnimationEvent("OnGrow", &Growing::Later);
    }
    void Later() { ++laterCalls; }
};

TEST(AnimationEventReceiverTest, AHandlerRegisteredDuringAnEventRunsInTheSamePass) {
    Growing receiver;
    EXPECT_TRUE(receiver.ReceiveAnimationEvent("OnGrow"));
    EXPECT_EQ(receiver.laterCalls, 1);
    Growing copy = receiver;
    // The copy begins with both counters at 1. One event raises each to 2, because First registers
    // nothing on its second call.
    EXPECT_TRUE(copy.ReceiveAnimationEvent("OnGrow"));
    EXPECT_EQ(copy.firstCalls, 2);
    EXPECT_EQ(copy.laterCalls, 2) << "a copy keeps every registration";
}

// Takes the registrations of the first of its kind, as a class whose instances all register alike does.
struct Sharing : AnimationEventReceiver {
    std::string calls;
    Sharing() {
        RegisterAnimationEvent("OnHit", &Sharing::Hit);
        RegisterAnimationEvent("OnStep", &Sharing::Step);
    }
    explicit Sharing(const Sharing& first, bool addEnd) {
        TakeAnimationEvents(first.ShareAnimationEvents());
        if (addEnd) RegisterAnimationEvent("OnEnd", &Sharing::End);
    }
    void Hit() { calls += 'H'; }
    void Step() { calls += 'S'; }
    void End() { calls += 'E'; }
};

TEST(AnimationEventReceiverTest, TakenRegistrationsAnswerThroughTheTakerAndGrowOnlyThere) {
    Sharing first;
    Sharing plain(first, false);
    Sharing grown(first, true);
    for (Sharing* receiver : {&first, &plain, &grown}) {
        // OnEnd is sent between the other two, so "HES" follows the order of the events and not
        // the registration order H, S, E.
        for (std::string_view event : {"OnHit", "OnEnd", "OnStep"}) receiver->ReceiveAnimationEvent(event);
    }
    EXPECT_EQ(first.calls, "HS");
    EXPECT_EQ(plain.calls, "HS");
    EXPECT_EQ(grown.calls, "HES");
    EXPECT_FALSE(first.HandlesAnimationEvent("OnEnd")) << "a registration after taking stays the taker's";
}

}  // namespace
}  // namespace engine::anim
