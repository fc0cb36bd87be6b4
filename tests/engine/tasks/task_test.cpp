/*
 * Checks the life of a Task: its eager start, its result or failure, what is reported when nobody
 * awaits it, and what happens when its scheduler ends. Three small coroutines return a value, fail
 * or are canceled after a given number of frames; with 0 frames they are complete when the call
 * returns. The tests move time on with Step and Steps and look in UnhandledTaskErrors for failures
 * that had no awaiter.
 */
#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/when_all.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

using TaskRuntimeTest = testing::TaskTest;

Task<int> ValueAfter(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

// The message is taken by value so that it lives in the coroutine's frame across the wait.
Task<int> FailAfter(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

Task<int> CanceledAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceledException();
}

TEST_F(TaskRuntimeTest, RunsEagerlyUpToItsFirstWait) {
    std::vector<std::string> steps;
    // The trace comes in as a parameter, which is copied into the coroutine's frame, so the body
    // does not rely on the lambda object after it resumes.
    auto body = [](std::vector<std::string>* trace) -> Task<void> {
        trace->push_back("start");
        co_await NextFrame();
        trace->push_back("resumed");
    };
    Task<void> task = body(&steps);
    EXPECT_EQ(steps, std::vector<std::string>{"start"});
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskRuntimeTest, AwaiterGetsTheResultOrTheFailure) {
    struct Case {
        int frames;  // 0 = completes before it is awaited
        bool fails;
    };
    for (Case c : {Case{0, false}, Case{2, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(::testing::Message() << "frames " << c.frames << " fails " << c.fails);
        std::string outcome;
        auto awaiter = [](Case row, std::string* result) -> Task<void> {
            try {
                Task<int> child =
                    row.fails ? FailAfter(row.frames, "child failed") : ValueAfter(row.frames, 7);
                // A child that failed at 0 frames has not thrown from its call; the failure is
                // stored in the task and thrown here, so early and late failures take the same
                // path.
                int value = co_await std::move(child);
                *result = std::to_string(value);
            } catch (const std::runtime_error& e) {
                *result = e.what();
            }
        };
        Task<void> task = awaiter(c, &outcome);
        // With 0 frames no step is taken, so the awaiter must already have completed by itself.
        Steps(c.frames);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(outcome, c.fails ? "child failed" : "7");
    }
}

TEST_F(TaskRuntimeTest, FailureNobodyAwaitsIsReportedOnce) {
    struct Case {
        std::string name;
        std::function<Task<int>()> start;
        std::function<void(Task<int>&)> letGo;
        std::vector<std::string> reported;
    };
    auto forget = [](Task<int>& t) { t.Forget(); };
    // Moves the task into a local that is destroyed on return, which lets go of it without calling
    // Forget.
    auto drop = [](Task<int>& t) { Task<int> gone = std::move(t); };
    // Failures are expected in the report whether they come before or after the task is let go.
    // Cancellation is not treated as a failure, so its row expects an empty list, as the
    // successful one does.
    std::vector<Case> cases{
        {"forgotten, fails later", [] { return FailAfter(1, "later"); }, forget, {"later"}},
        {"forgotten after failing", [] { return FailAfter(0, "at once"); }, forget, {"at once"}},
        {"dropped, fails later", [] { return FailAfter(1, "dropped"); }, drop, {"dropped"}},
        {"forgotten, canceled", [] { return CanceledAfter(1); }, forget, {}},
        {"forgotten, succeeds", [] { return ValueAfter(1, 1); }, forget, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task<int> task = c.start();
        c.letGo(task);
        Steps(2);
        EXPECT_EQ(UnhandledTaskErrors::Messages(), c.reported);
        UnhandledTaskErrors::Clear();
    }
}

TEST_F(TaskRuntimeTest, AwaitedFailureIsNotReported) {
    auto awaiter = []() -> Task<void> {
        try {
            co_await FailAfter(1, "seen");
        } catch (const std::runtime_error&) {
        }
    };
    awaiter().Forget();
    Steps(2);
    // The awaiter was forgotten as well, but it caught the child's failure, so neither of them has
    // anything to report.
    EXPECT_TRUE(UnhandledTaskErrors::IsEmpty());
}

TEST_F(TaskRuntimeTest, DestroyingTheSchedulerDestroysWaitingChains) {
    // Lives in a coroutine's frame, so the count tells how many of the frames still exist.
    struct Alive {
        int& count;
        explicit Alive(int& c) : count(c) { ++count; }
        ~Alive() { --count; }
    };
    int alive = 0;
    bool resumed = false;
    auto child = [](int* living) -> Task<void> {
        Alive guard(*living);
        // Far more frames than the test steps, so the chain is still suspended when its scheduler
        // ends.
        co_await DelayFrame(100);
    };
    auto parent = [&child](int* living, bool* reached) -> Task<void> {
        Alive guard(*living);
        Task<void> waiting = child(living);
        co_await std::move(waiting);
        *reached = true;
    };
    {
        // Takes over as the current scheduler while it lives; once it is destroyed, the fixture's
        // scheduler must be current again.
        TaskScheduler local;
        ASSERT_EQ(TaskScheduler::Current(), &local);
        parent(&alive, &resumed).Forget();
        // The parent's guard and the child's, both suspended: the parent on the child, the child
        // on its delay.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(TaskScheduler::Current(), &scheduler_);
}

TEST_F(TaskRuntimeTest, WhenAllWaitsForEveryTaskAndKeepsTheOrder) {
    std::vector<int> results;
    auto all = [](std::vector<int>* into) -> Task<void> {
        std::vector<Task<int>> tasks;
        tasks.push_back(ValueAfter(3, 1));
        tasks.push_back(ValueAfter(1, 2));
        tasks.push_back(ValueAfter(0, 3));
        Task<std::vector<int>> joined = WhenAll(std::move(tasks));
        *into = co_await std::move(joined);
    };
    Task<void> task = all(&results);
    // The tasks of 0 and 1 frames are done by now, but the one of 3 frames holds up the join.
    Steps(2);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    // The results follow the order of the vector; by time of completion they would be 3, 2, 1.
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskRuntimeTest, WhenAllThrowsTheFirstFailureAfterAllEnded) {
    std::string caught;
    auto all = [](std::string* message) -> Task<void> {
        std::vector<Task<int>> tasks;
        tasks.push_back(ValueAfter(3, 1));
        tasks.push_back(FailAfter(1, "first"));
        tasks.push_back(FailAfter(2, "second"));
        try {
            co_await WhenAll(std::move(tasks));
        } catch (const std::runtime_error& e) {
            *message = e.what();
        }
    };
    Task<void> task = all(&caught);
    // Both failures have happened by now, in phases 1 and 2, yet the join still waits for the task
    // that needs three frames.
    Steps(2);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_EQ(caught, "first");
    // The second failure is not thrown, but it is not reported as unhandled either, because
    // WhenAll awaited its task.
    EXPECT_TRUE(UnhandledTaskErrors::IsEmpty());
}

}  // namespace
}  // namespace engine
