/*
 * Tests waits bounded by a wall clock, with that clock replaced by a value the fixture moves by
 * hand. Frame time and wall time therefore advance separately: Step runs a scheduler phase, while
 * adding to now_ moves only the clock behind the limit. Tests that let a wait run change the state
 * first and step afterwards, because the step is what notices the change. Outcomes are read
 * through AwaitResult, which needs a task that has already completed.
 */
#include "engine/tasks/wall_clock_wait.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/tasks/completion_source.h"
#include "task_test_fixture.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

// Turns the ending of a task into plain data: value is filled on success, error on failure. Both
// pointers refer to the caller's locals, so the coroutine must finish before the caller returns.
template <class T>
Task<void> Collect(Task<T> task, std::optional<T>* value, std::exception_ptr* error) {
    try {
        T answer = co_await std::move(task);
        value->emplace(std::move(answer));
    } catch (...) {
        *error = std::current_exception();
    }
}

// The outcome of a task that has completed.
template <class T>
T AwaitResult(Task<T> task) {
    std::optional<T> value;
    std::exception_ptr error;
    // No step is run here, so Collect has to finish within this call, which requires a completed
    // task.
    Task<void> collected = Collect(std::move(task), &value, &error);
    EXPECT_TRUE(collected.IsCompleted());
    if (error) std::rethrow_exception(error);
    return std::move(*value);
}

// A wall clock that moves only when told, so the bound is tested without real waiting.
class WallClockWaitTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        WallClock::SetNowSource([this] { return now_; });
    }
    void TearDown() override {
        // The source captures this fixture, so it must be removed before the fixture is destroyed.
        WallClock::SetNowSource(nullptr);
        TaskTest::TearDown();
    }

    WallClock::Clock::time_point now_{};
};

TEST_F(WallClockWaitTest, ManyFastFramesDoNotEndTheWaitOnlyWallClockTimeDoes) {
    Task<bool> wait = WaitUntilOrWallClockLimit([] { return false; }, 2s);
    for (int frame = 0; frame < 10000; ++frame) Step(1.0);  // hours of frame time, no wall time
    EXPECT_FALSE(wait.IsCompleted());
    // This lands exactly on the limit, so reaching 2s is enough and passing it is not required.
    now_ += 2s;
    Step();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(AwaitResult(std::move(wait)));
}

TEST_F(WallClockWaitTest, AConditionThatHoldsEndsTheWaitTrue) {
    bool ready = false;
    Task<bool> wait = WaitUntilOrWallClockLimit([&] { return ready; }, 5s);
    Step();
    ready = true;
    Step();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(AwaitResult(std::move(wait)));
}

TEST_F(WallClockWaitTest, BadLimitsCountAsZero) {
    for (double limit : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Task<bool> wait = WaitUntilOrWallClockLimit([] { return false; }, WallClock::Seconds(limit));
        // There is no Step before this check: a zero limit is spent as soon as the wait starts.
        // NaN is tried as well because it compares false with everything, so a plain test for
        // negative values would miss it.
        ASSERT_TRUE(wait.IsCompleted()) << limit;
        EXPECT_FALSE(AwaitResult(std::move(wait)));
    }
}

TEST_F(WallClockWaitTest, ATaskWithinTheLimitGivesItsResultOrItsFailure) {
    CompletionSource<int> answer;
    Task<std::optional<int>> limited = WithWallClockLimit(answer.Task(), 1s);
    answer.TrySetResult(7);
    Step();
    ASSERT_TRUE(limited.IsCompleted());
    EXPECT_EQ(AwaitResult(std::move(limited)), std::optional<int>(7));

    CompletionSource<void> failing;
    // A void task has no value to give, so the limited form answers a bool. A failure within the
    // limit is rethrown, not turned into false.
    Task<bool> failed = WithWallClockLimit(failing.Task(), 1s);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
    Step();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(AwaitResult(std::move(failed)), std::runtime_error);
}

TEST_F(WallClockWaitTest, ATaskPastTheLimitAnswersNoneAndItsLaterFailureIsReported) {
    CompletionSource<void> slow;
    Task<bool> limited = WithWallClockLimit(slow.Task(), 1s);
    now_ += 1s;
    Step();
    ASSERT_TRUE(limited.IsCompleted());
    EXPECT_FALSE(AwaitResult(std::move(limited)));

    // The limited task has already answered, so nobody is left to receive this exception and it
    // goes to the unhandled record.
    slow.TrySetException(std::make_exception_ptr(std::runtime_error("late failure")));
    Step();
    EXPECT_EQ(UnhandledTaskErrors::Messages().size(), 1u);
    // TearDown expects an empty record, so the entry this test provoked has to be removed here.
    UnhandledTaskErrors::Clear();
}

}  // namespace
}  // namespace engine::testing
