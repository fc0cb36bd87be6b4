/*
 * Steps a test host through fixed frames and checks where sequences have brought their tweens
 * after each one. Tweens are mostly built without being started and handed to a sequence, which
 * then moves them on its own timeline. The sequence is itself reachable as a tween, and callbacks,
 * update mode and kill are applied there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/test_host.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweener.h"

namespace engine::testing {
namespace {

// Frames of 0.1 s.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() : host(TestHostOptions{.frameSeconds = 0.1f}) {}

    // The tween is not started here, so only a sequence moves it. It holds the target by
    // reference, so the target must live as long as the tween can still write to it.
    Tween Build(float& target, float end, float duration) {
        return Tweener::Build([&target] { return target; }, [&target](float v) { target = v; }, end,
                              duration);
    }

    TestHost host;
    float a = 0;
    float b = 0;
};

TEST_F(SequenceTest, AppendJoinAndIntervalPlaceTweensOnOneTimeline) {
    int completions = 0;
    Sequence sequence = Tweener::NewSequence();
    // The tween of a takes 0 to 0.2 s, the gap lasts to 0.4 and b runs to 0.6. Join starts
    // together with the tween appended last, so a goes back to 0 between 0.4 and 0.5.
    sequence.Append(Build(a, 1.0f, 0.2f))
        .AppendInterval(0.2f)
        .Append(Build(b, 2.0f, 0.2f))
        .Join(Build(a, 0.0f, 0.1f));
    sequence.AsTween().OnComplete([&] { ++completions; });
    EXPECT_NEAR(sequence.Duration(), 0.6, 1e-6);
    std::vector<std::pair<float, float>> seen;
    // The timeline fills six frames; the seventh shows that completion is not reported again.
    for (int frame = 0; frame < 7; ++frame) {
        host.Step();
        seen.emplace_back(a, b);
    }
    EXPECT_NEAR(seen[0].first, 0.5f, 1e-4f);
    EXPECT_EQ(seen[1].first, 1.0f);
    EXPECT_EQ(seen[3], (std::pair{1.0f, 0.0f})) << "the interval holds everything";
    EXPECT_NEAR(seen[4].second, 1.0f, 1e-4f);
    EXPECT_EQ(seen[4].first, 0.0f) << "the joined tween runs beside the appended one";
    EXPECT_EQ(seen[5], (std::pair{0.0f, 2.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.AsTween().IsActive());
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
}

TEST_F(SequenceTest, TimerCompletesAfterItsDurationAndInsertPlacesAtATime) {
    int timerDone = 0;
    Tweener::Timer(0.3f).OnComplete([&] { ++timerDone; });
    Sequence sequence = Tweener::NewSequence();
    // Nothing lies before 0.2 s, so the whole way of a falls into the third frame.
    sequence.Insert(0.2f, Build(a, 1.0f, 0.1f));
    host.Step(2);
    EXPECT_EQ(timerDone, 0);
    EXPECT_EQ(a, 0.0f);
    host.Step();
    EXPECT_EQ(timerDone, 1);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, RefusesTweensOnceBegunAndKillCompletesEveryTween) {
    Sequence sequence = Tweener::NewSequence();
    sequence.Append(Build(a, 1.0f, 1.0f)).Append(Build(b, 1.0f, 1.0f));
    host.Step();
    // The first step has begun the sequence, so both additions are ignored without an error;
    // accepted, they would make the duration 5.1.
    sequence.Append(Build(a, 5.0f, 0.1f)).AppendInterval(3.0f);
    EXPECT_NEAR(sequence.Duration(), 2.0, 1e-6);
    // Completing also covers b, whose turn would only have come after 1 s.
    sequence.AsTween().Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, KillWithoutCompletingEndsTheTweensItHolds) {
    int completions = 0;
    Tween first = Build(a, 1.0f, 0.2f).OnComplete([&] { ++completions; });
    Tween second = Build(b, 1.0f, 0.2f).OnComplete([&] { ++completions; });
    Sequence sequence = Tweener::NewSequence();
    sequence.Append(first).Append(second);
    host.Step();
    // After one frame the first tween is halfway and the second has not begun; both end where they
    // are, without completing.
    sequence.AsTween().Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(second.IsComplete());
    host.Step(5);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, ARunningTweenPlacedInASequenceIsMovedOnlyByIt) {
    // To starts the tween at once. If it still ran by itself inside the sequence, a would reach 1
    // in the first frame instead of the third.
    Tween running = Tweener::To([this] { return a; }, [this](float v) { a = v; }, 1.0f, 0.1f);
    Sequence sequence = Tweener::NewSequence();
    sequence.AppendInterval(0.2f).Append(running);
    host.Step(2);
    EXPECT_EQ(a, 0.0f);
    host.Step();
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ALoopingTweenTakesAllItsCyclesAndAnEndlessOneIsRefused) {
    Sequence sequence = Tweener::NewSequence();
    // Two cycles of 0.2 s take 0.4 s of the timeline. An endless tween has no length that could be
    // placed, so it adds nothing and b stays at 0.
    sequence.Append(Build(a, 1.0f, 0.2f).SetLoops(2, LoopType::Yoyo))
        .Append(Build(b, 1.0f, 0.1f).SetLoops(-1));
    // Loops set on the sequence do not repeat it: it is over within five frames, where three
    // rounds would need twelve.
    sequence.AsTween().SetLoops(3);
    EXPECT_NEAR(sequence.Duration(), 0.4, 1e-6);
    host.Step(2);
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    host.Step(3);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence.AsTween().IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceRunsAtTimeScaleZero) {
    Sequence sequence = Tweener::NewSequence();
    sequence.Append(Build(a, 1.0f, 0.2f));
    // The setting on the sequence also holds for the tweens inside it, which have none of their
    // own.
    sequence.AsTween().SetUpdate(true);
    host.host().SetTimeScale(0);
    host.Step(2);
    EXPECT_EQ(a, 1.0f);
}

}  // namespace
}  // namespace engine::testing
