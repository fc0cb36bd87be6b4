/*
 * Checks named delayed calls on behaviours, and the fixed time step, by stepping a test host frame
 * by frame. The fixture's callbacks append their names to one list, so its contents show both
 * which calls ran and in what order. That list is not cleared between the stages of a test, so
 * later expectations include earlier calls.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace engine::testing {
namespace {

struct Caller : Behaviour {};

// Frames of 0.125 s (exact in binary), so delays fall on whole frames.
struct DelayedCallTest : ::testing::Test {
    // Declared before the caller because members initialise in order and the object needs a
    // running host.
    TestHost test{TestHostOptions{.frameSeconds = 0.125f}};
    Caller* caller = GameObject::Create("caller")->AddComponent<Caller>();
    std::vector<std::string> calls;

    void Schedule(Caller* on, const std::string& name, float delay) {
        // The name is captured by copy, since the call runs frames after this function has
        // returned.
        on->Invoke(name, delay, [this, name] { calls.push_back(name); });
    }
};

TEST_F(DelayedCallTest, RunsOnceWhenDueInDueOrderAndCallsAccumulate) {
    test.Step();
    Schedule(caller, "late", 0.375f);
    Schedule(caller, "early", 0.25f);
    // A second call under a pending name is added, not swapped in. At 0.125 s a frame, 0.25 is due
    // on the second step and 0.375 on the third.
    Schedule(caller, "late", 0.375f);
    test.Step();
    EXPECT_TRUE(calls.empty()) << "due two frames on";
    test.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    EXPECT_TRUE(caller->IsInvoking("late"));
    test.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "late"}));
    EXPECT_FALSE(caller->IsInvoking("late"));
}

TEST_F(DelayedCallTest, CancelByNameOrAllOnlyTouchesThatBehaviour) {
    Caller* other = GameObject::Create("other")->AddComponent<Caller>();
    Schedule(caller, "a", 0.125f);
    Schedule(caller, "b", 0.125f);
    Schedule(other, "a", 0.125f);
    caller->CancelInvoke("a");
    EXPECT_TRUE(caller->IsInvoking("b"));
    EXPECT_FALSE(caller->IsInvoking("a"));
    test.Step(3);
    // Both are due in the same frame and run in the order they were scheduled; the surviving "a"
    // belongs to the other behaviour.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    Schedule(caller, "a", 0.125f);
    Schedule(caller, "b", 0.125f);
    Schedule(other, "b", 0.125f);
    caller->CancelInvoke();
    test.Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(DelayedCallTest, DestroyedOwnerOrStoppedClockNeverCalls) {
    Schedule(caller, "gone", 0.25f);
    // The object goes at the end of the first frame, before its call falls due in the second.
    Destroy(caller->gameObject());
    test.Step(3);
    EXPECT_TRUE(calls.empty());

    Caller* paused = GameObject::Create("paused")->AddComponent<Caller>();
    Time::SetTimeScale(0.0f);
    Schedule(paused, "scaled", 0.125f);
    // Five frames are 0.625 s of unscaled time, well past the delay, but at scale zero no scaled
    // time passes.
    test.Step(5);
    EXPECT_TRUE(calls.empty()) << "delays count scaled time";
}

TEST(FixedStepTest, DefaultRefusesBadStepsAndEveryBootRestoresIt) {
    {
        TestHost test;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
        for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
            Time::SetFixedDeltaTime(bad);
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f) << bad;
        }
        Time::SetFixedDeltaTime(0.05f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
    }
    // The inner scope has shut the first host down, so this boot must replace the 0.05 it left
    // behind.
    TestHost next;
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace engine::testing
