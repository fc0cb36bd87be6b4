/*
 * Checks the life of a single tween from start to end: its value in each frame, delay, time scale,
 * loops, and the ways it can be stopped or awaited. Most tests let a tween move the fixture's
 * value, step the host and compare both the value and the number of callbacks. A final test checks
 * that a new host does not take over the tweens of the one before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweener.h"

namespace engine::testing {
namespace {

// Frames of 0.1 s, so a 0.5 s tween takes five frames.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : host(TestHostOptions{.frameSeconds = 0.1f}) {}

    // No start value is passed: the tween reads it through the getter, so setting the value
    // beforehand changes where the tween begins.
    Tween MoveValue(float end, float duration) {
        return Tweener::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    TestHost host;
    float value = 0;
};

TEST_F(TweenTest, MovesEachFrameAndLandsExactlyOnTheEndInTheLastFrame) {
    int completions = 0;
    Tween tween = MoveValue(10.0f, 0.5f).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    // One frame more than the tween needs, to show that neither the value nor the completion count
    // changes after the end. The callback has run by the end of the fifth frame, index 4.
    for (int frame = 0; frame < 6; ++frame) {
        host.Step();
        seen.push_back(value);
        EXPECT_EQ(completions, frame >= 4 ? 1 : 0) << "frame " << frame;
    }
    ASSERT_EQ(seen.size(), 6u);
    // The frames on the way allow for rounding in the summed steps; the end below is compared
    // exactly.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], 2.0f * static_cast<float>(i + 1), 1e-4f);
    EXPECT_EQ(seen[4], 10.0f);
    EXPECT_EQ(seen[5], 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
}

TEST_F(TweenTest, VectorTweensLandExactlyOnTheirEnd) {
    const Vector4 endColor{0.1f, 0.7f, 0.3f, 0.9f};
    Vector4 color{1.0f};
    Vector3 position{0.0f};
    // In floats, 1 + (0.1 - 1) need not give back 0.1, so exact equality shows that the end is
    // taken as given and not calculated from the curve.
    Tweener::To([&] { return color; }, [&](Vector4 v) { color = v; }, endColor, 0.3f).SetEase(Ease::OutBack);
    Tweener::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{1, 2, 3}, 0.3f)
        .SetEase(Ease::InOutElastic);
    host.Step(3);
    EXPECT_EQ(color, endColor);
    EXPECT_EQ(position, (Vector3{1, 2, 3}));
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    Tween tween = MoveValue(10.0f, 0.2f).SetDelay(0.2f);
    host.Step();
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // the start value is read in the frame the delay is over
    host.Step();
    EXPECT_EQ(value, 4.0f);
    host.Step();
    // Halfway from the 4 read at the start to 10; with the original 0 as the start it would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    host.Step();
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float unscaled = 0;
    Tweener::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.2f).SetUpdate(true);
    Tween scaled = MoveValue(1.0f, 0.2f);
    // Both tweens already exist when time is halted. The scaled one gets steps of zero length, so
    // it neither moves nor ends.
    host.host().SetTimeScale(0);
    host.Step(5);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, StoppedTweensLeaveTheValueAndCompleteOnlyWhenAsked) {
    struct Case {
        const char* name;
        // Takes all that can stop the tween, so each row uses the one it needs and ignores the
        // others.
        std::function<void(Tween&, GameObject&, CancellationTokenSource&)> stop;
        float expected;
        bool completed;
    };
    const Case cases[] = {
        {"kill", [](Tween& t, GameObject&, CancellationTokenSource&) { t.Kill(); }, 4.0f, false},
        {"kill and complete", [](Tween& t, GameObject&, CancellationTokenSource&) { t.Kill(true); }, 10.0f,
         true},
        // The object lives to the end of the next frame, so the tween moves once more.
        {"linked object destroyed", [](Tween&, GameObject& o, CancellationTokenSource&) { Destroy(&o); },
         6.0f, false},
        {"token canceled", [](Tween&, GameObject&, CancellationTokenSource& s) { s.Cancel(); }, 4.0f, false},
    };
    for (const Case& c : cases) {
        value = 0;
        Ref<GameObject> owner = GameObject::Create("owner");
        CancellationTokenSource source;
        int completions = 0;
        int kills = 0;
        Tween tween = MoveValue(10.0f, 0.5f)
                          .SetLink(owner.Get())
                          .SetCancellation(source.Token())
                          .OnComplete([&] { ++completions; })
                          .OnKill([&] { ++kills; });
        // Two of the five frames bring the value to 4, where a stop without completion leaves it.
        host.Step(2);
        c.stop(tween, *owner, source);
        host.Step(5);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_EQ(completions, c.completed ? 1 : 0) << c.name;
        // The two callbacks exclude each other: a kill that completes the tween runs OnComplete
        // and not OnKill.
        EXPECT_EQ(kills, c.completed ? 0 : 1) << c.name;
        // One row has already destroyed the owner, so the reference is tested first.
        if (owner) Destroy(owner.Get());
    }
}

TEST_F(TweenTest, LoopsRepeatOrReverseEachCycleAndEndOnTheRightValue) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // one per frame of 0.1 s, for a 0.2 s tween from 0 to 10
        bool endsActive;
    };
    // With Restart a frame on the border of two cycles shows the start of the next one, 0, and
    // only the last cycle shows 10. With Yoyo an even count ends on 0 and an odd one on 10. Finite
    // rows end with one extra frame in which the value holds.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {5, 0, 5, 10, 10}, false},
        {"back and forth twice", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, false},
        {"back and forth three times", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, false},
        {"zero counts as once", 0, LoopType::Yoyo, {5, 10, 10}, false},
        {"endless restart", -1, LoopType::Restart, {5, 0, 5, 0, 5, 0, 5, 0}, true},
        {"endless back and forth", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, true},
    };
    for (const Case& c : cases) {
        value = 0;
        int completions = 0;
        Tween tween = MoveValue(10.0f, 0.2f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (size_t frame = 0; frame < c.values.size(); ++frame) {
            host.Step();
            EXPECT_NEAR(value, c.values[frame], 1e-3f) << c.name << " frame " << frame;
        }
        EXPECT_EQ(tween.IsActive(), c.endsActive) << c.name;
        EXPECT_EQ(completions, c.endsActive ? 0 : 1) << c.name;
        // Ends the endless rows, which would otherwise go on writing the shared value during the
        // next row.
        tween.Kill();
    }
}

TEST_F(TweenTest, AnEndlessLoopEndsOnlyWhenKilledAndThenRunsItsKillCallbackOnce) {
    int kills = 0;
    Tween tween = MoveValue(10.0f, 0.2f).SetLoops(-1).OnKill([&] { ++kills; });
    // 200 frames are 20 s, or 100 cycles.
    host.Step(200);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    // The second kill finds the tween already ended and must not run the callback again.
    tween.Kill();
    host.Step();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FailingSetterEndsOnlyItsOwnTween) {
    // The setter throws when the tween first writes its value. The exception must not leave the
    // host's step, or the healthy tween would stop as well; the failed tween counts as ended but
    // not as completed.
    Tween failing =
        Tweener::To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1.0f, 0.5f);
    Tween healthy = MoveValue(1.0f, 0.2f);
    host.Step(2);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(failing.IsComplete());
    EXPECT_EQ(value, 1.0f);
}

// The await gives true for a completed tween and false for a killed one, and throws when the token
// is cancelled. The coroutine keeps only pointers, so the tween, token and string must outlive it.
Task<void> AwaitTween(Tween* tween, CancellationToken* token, std::string* outcome) {
    try {
        bool completed = co_await tween->AwaitCompletion(*token);
        *outcome = completed ? "completed" : "killed";
    } catch (const OperationCanceledException&) {
        *outcome = "canceled";
    }
}

TEST_F(TweenTest, AwaitingAnswersHowTheTweenEnded) {
    struct Case {
        const char* name;
        std::function<void(Tween&, CancellationTokenSource&)> act;
        const char* outcome;
        float value;
    };
    // Cancelling the token given to the await also ends the tween: the value stays at 4 although
    // five more frames follow.
    const Case cases[] = {
        {"runs out", [](Tween&, CancellationTokenSource&) {}, "completed", 10.0f},
        {"killed", [](Tween& t, CancellationTokenSource&) { t.Kill(); }, "killed", 4.0f},
        {"token canceled", [](Tween&, CancellationTokenSource& s) { s.Cancel(); }, "canceled", 4.0f},
    };
    for (const Case& c : cases) {
        value = 0;
        CancellationTokenSource source;
        CancellationToken token = source.Token();
        std::string outcome;
        Tween tween = MoveValue(10.0f, 0.5f);
        // Nobody waits for the task, so its result is read from the string after the host has been
        // stepped.
        AwaitTween(&tween, &token, &outcome).Forget();
        host.Step(2);
        c.act(tween, source);
        host.Step(5);
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_NEAR(value, c.value, 1e-4f) << c.name;
    }
}

TEST_F(TweenTest, AwaitingAnEndedTweenAnswersAtOnce) {
    Tween tween = MoveValue(1.0f, 0.1f);
    // A kill that completes the tween counts as completed for a later await too.
    tween.Kill(true);
    CancellationToken none;
    std::string outcome;
    AwaitTween(&tween, &none, &outcome).Forget();
    // No frame is stepped in between, so the coroutine must have run to its end within the call.
    EXPECT_EQ(outcome, "completed");
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(TweenRunnerTest, EachHostStartsWithoutTheTweensOfTheLastOne) {
    float value = 0;
    {
        // This scope ends the first host, with the tween unfinished, before the second one is
        // made.
        TestHost first;
        Tweener::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_EQ(TweenRunner::Current()->activeCount(), 1u);
    }
    TestHost second;
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
    second.Step(90);
    // The first host made no step, so any movement could only come from a tween carried over to
    // the second.
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine::testing
