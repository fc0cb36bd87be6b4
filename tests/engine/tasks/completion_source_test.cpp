/*
 * Checks CompletionSource, whose outcome is set by hand and awaited as a task. Await turns each
 * way of ending into text and notes the thread it resumed on. A set on the scheduler's own thread
 * resumes the awaiter inside the call, while a set from another thread posts the resume, which
 * runs on the main thread in the next Step. The last test makes its own scheduler so that it can
 * end while an awaiter is still suspended.
 */
#include "engine/tasks/completion_source.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/task.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

class CompletionSourceTest : public testing::TaskTest {
protected:
    // Has to outlive the awaiting task, which writes to it through a pointer after it resumes.
    struct Seen {
        std::string outcome;
        std::optional<std::thread::id> thread;
    };

    static Task<void> Await(Task<int> pending, Seen* seen) {
        try {
            int value = co_await std::move(pending);
            seen->outcome = std::to_string(value);
        } catch (const OperationCanceledException&) {
            seen->outcome = "canceled";
        } catch (const std::runtime_error& e) {
            seen->outcome = e.what();
        }
        // Reached after a value as well as after either catch, so the thread is noted for each of
        // these outcomes.
        seen->thread = std::this_thread::get_id();
    }
};

TEST_F(CompletionSourceTest, FirstOutcomeWinsAndReachesTheAwaiter) {
    using Setter = std::function<bool(CompletionSource<int>&)>;
    Setter result = [](auto& s) { return s.TrySetResult(5); };
    Setter failure = [](auto& s) {
        return s.TrySetException(std::make_exception_ptr(std::runtime_error("bad")));
    };
    Setter cancel = [](auto& s) { return s.TrySetCanceled(); };
    struct Case {
        Setter first, second;
        std::string outcome;
    };
    // The second setter must return false and change nothing: a result of 5 followed by a failure
    // still gives "5".
    for (const Case& c :
         {Case{result, failure, "5"}, Case{failure, result, "bad"}, Case{cancel, result, "canceled"}}) {
        SCOPED_TRACE(c.outcome);
        CompletionSource<int> source;
        Seen seen;
        // The await begins before the outcome is set, so it is the first setter that resumes it,
        // without a step.
        Task<void> task = Await(source.Task(), &seen);
        EXPECT_TRUE(c.first(source));
        EXPECT_FALSE(c.second(source));
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(seen.outcome, c.outcome);
    }
}

TEST_F(CompletionSourceTest, SetFromAnotherThreadResumesOnTheMainThreadInTheNextPhase) {
    CompletionSource<int> source;
    Seen first, second;
    Task<void> a = Await(source.Task(), &first);
    Task<void> b = Await(source.Task(), &second);
    // The captured copy shares its state with source, and mutable is needed because a captured
    // copy is const otherwise. After the join the value is certainly set, so the tasks are waiting
    // for the next phase and nothing else.
    std::thread([source]() mutable { source.TrySetResult(42); }).join();
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_FALSE(b.IsCompleted());
    Step();
    EXPECT_EQ(first.outcome, "42");
    EXPECT_EQ(second.outcome, "42");
    EXPECT_EQ(first.thread, std::this_thread::get_id());
    EXPECT_EQ(second.thread, std::this_thread::get_id());
}

TEST_F(CompletionSourceTest, AwaitingAnAlreadySetSourceDoesNotWait) {
    CompletionSource<int> source;
    source.TrySetResult(3);
    Seen seen;
    Task<void> task = Await(source.Task(), &seen);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(seen.outcome, "3");
}

TEST_F(CompletionSourceTest, DroppingEveryCopyUnsetCancelsTheAwaiters) {
    Seen seen;
    // The optional lets the test drop the only copy of the source while its task is still awaited;
    // that task must not count as a copy that could yet set a value.
    std::optional<CompletionSource<int>> source(std::in_place);
    Task<void> task = Await(source->Task(), &seen);
    EXPECT_FALSE(task.IsCompleted());
    source.reset();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(seen.outcome, "canceled");
}

TEST_F(CompletionSourceTest, VoidSourceCompletes) {
    CompletionSource<> source;
    bool done = false;
    // The source and the pointer come in as parameters, which are copied into the coroutine's
    // frame, so they do not depend on the lambda object.
    auto wait = [](CompletionSource<> awaited, bool* finished) -> Task<void> {
        co_await awaited.Task();
        *finished = true;
    };
    wait(source, &done).Forget();
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_TRUE(done);
}

// A source that outlives the scheduler its awaiter suspended on, as a static does between hosts.
TEST(CompletionSourceSchedulerEndTest, SchedulerThatEndsDropsItsAwaitersAndALaterSetIsClean) {
    struct Case {
        const char* name;
        bool setFromAnotherThreadFirst;  // a resume is posted but never drained
    };
    for (const Case& c : {Case{"set after the end", false}, Case{"posted resume never drained", true}}) {
        SCOPED_TRACE(c.name);
        CompletionSource<int> source;
        bool resumed = false;
        bool frameGone = false;
        {
            TaskScheduler scheduler;
            // Sits in the coroutine's frame, so its destructor shows that the frame was really
            // destroyed; the resumed flag alone could not tell that from a frame left waiting.
            struct OnFrameEnd {
                bool* gone;
                ~OnFrameEnd() { *gone = true; }
            };
            auto wait = [](Task<int> pending, bool* reached, bool* gone) -> Task<void> {
                OnFrameEnd end{gone};
                co_await std::move(pending);
                *reached = true;
            };
            wait(source.Task(), &resumed, &frameGone).Forget();
            if (c.setFromAnotherThreadFirst)
                std::thread([source]() mutable { source.TrySetResult(1); }).join();
        }
        EXPECT_TRUE(frameGone);
        // In the first case this is the first set, in the second the value 1 came earlier. In
        // neither may it reach the destroyed frame.
        source.TrySetResult(2);
        std::thread([source]() mutable { source.TrySetResult(3); }).join();
        EXPECT_FALSE(resumed);
    }
}

}  // namespace
}  // namespace engine
