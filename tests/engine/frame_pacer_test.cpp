/*
 * Runs the frame pacer on a clock made by hand, so that its timing can be checked without waiting.
 * A test moves now_ forward to stand for work, and the pacer's sleep moves it on to the due time.
 */
#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/host.h"
#include "engine/time.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr float kTarget = 1.0f / 60.0f;

// A clock that a sleep moves to its due time; work between frames is added by hand.
class FramePacerTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture, so a pacer must not outlive the test that made it.
    FramePacer MakePacer() {
        return FramePacer(kTarget, FramePacer::kDefaultMaxStepSeconds,
                          {[this] { return now_; },
                           [this](Clock::time_point due) {
                               ++sleeps_;
                               // A due time already past leaves the clock alone, so it does not
                               // run backwards.
                               if (due > now_) now_ = due;
                           }});
    }

    Clock::time_point now_{};
    int sleeps_ = 0;
};

TEST_F(FramePacerTest, QuickFramesAreSleptToTheTargetLength) {
    FramePacer pacer = MakePacer();
    for (int frame = 0; frame < 3; ++frame) {
        now_ += 2ms;  // the frame's work
        // After 2 ms of work the sleep covers the remaining 14.7 ms or so of a 16.7 ms frame.
        const PacedFrame paced = pacer.Next();
        EXPECT_NEAR(paced.deltaTime, kTarget, 1e-6);
        EXPECT_NEAR(paced.realSeconds, kTarget, 1e-6);
    }
    EXPECT_EQ(sleeps_, 3);
}

TEST_F(FramePacerTest, ASlowFrameIsOneCappedStepAndNoBurstFollows) {
    FramePacer pacer = MakePacer();
    now_ += 2s;  // a stall
    const PacedFrame slow = pacer.Next();
    EXPECT_FLOAT_EQ(slow.deltaTime, FramePacer::kDefaultMaxStepSeconds);
    EXPECT_DOUBLE_EQ(slow.realSeconds, 2.0);
    // The frames after it keep their pace: each one waits its whole length again.
    const int sleepsBefore = sleeps_;
    // Had the old schedule been kept, some 120 due times (2 s at 60 a second) would have passed
    // already, and these frames would come without a wait.
    for (int frame = 0; frame < 5; ++frame) {
        const PacedFrame paced = pacer.Next();
        EXPECT_NEAR(paced.deltaTime, kTarget, 1e-6);
    }
    EXPECT_EQ(sleeps_ - sleepsBefore, 5);
}

TEST_F(FramePacerTest, RealTimeFollowsTheMeasuredFramesWhileTheStepIsCapped) {
    Host host;
    FramePacer pacer = MakePacer();
    now_ += 2s;
    PacedFrame paced = pacer.Next();
    host.Step(paced.deltaTime, paced.realSeconds);
    paced = pacer.Next();
    host.Step(paced.deltaTime, paced.realSeconds);

    EXPECT_EQ(Time::frameCount(), 2);
    // Real time adds the measured 2 s, unscaled time only the capped step.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0 + kTarget, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), FramePacer::kDefaultMaxStepSeconds + kTarget, 1e-6);
}

}  // namespace
}  // namespace engine::testing
