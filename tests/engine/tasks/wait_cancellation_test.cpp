/*
 * Runs the same five cancellation checks over four kinds of wait, each in two forms: one reports
 * cancellation by exception, the other through SuppressCancellation. Both forms are wrapped to
 * answer a bool, so the test bodies need not know which one they drive. Start launches a coroutine
 * that stores the answer and the resuming thread in the fixture. The tests then cancel, step the
 * scheduler by hand and read those fields back.
 */
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

// A wait that answers true when it ended and false when it was canceled.
using CancelableWait = std::function<Task<bool>(CancellationToken token)>;

struct CancelCase {
    std::string name;
    CancelableWait wait;

    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

template <class MakeWait>
CancelableWait Throwing(MakeWait make) {
    // The coroutine reaches make through the closure, not through its own frame, so the closure
    // must outlive the task. Here it lives in the test parameter. The token is a parameter and
    // does live in the frame.
    return [make](CancellationToken token) -> Task<bool> {
        try {
            co_await make(std::move(token));
            co_return true;
        } catch (const OperationCanceledException&) {
            // Only cancellation becomes false. Another exception passes on to the awaiting Run.
            co_return false;
        }
    };
}

template <class MakeWait>
CancelableWait Quiet(MakeWait make) {
    return [make](CancellationToken token) -> Task<bool> {
        co_return co_await make(std::move(token)).SuppressCancellation();
    };
}

// Every wait below ends within four phases when left alone.
std::vector<CancelCase> AllCases() {
    auto next = [](CancellationToken t) { return NextFrame(std::move(t)); };
    auto frames = [](CancellationToken t) { return DelayFrame(3, std::move(t)); };
    // Four steps of 0.25 seconds advance the clock by 1.0, well past this 0.5.
    auto delay = [](CancellationToken t) { return Delay(0.5, std::move(t)); };
    auto until = [](CancellationToken t) {
        // The count is compared with a fixed number, so this relies on a new scheduler for each
        // test, which the fixture provides by owning one.
        return WaitUntil([] { return TaskScheduler::Current()->PhaseCount() >= 2; }, std::move(t));
    };
    return {{"NextFrame", Throwing(next)},    {"NextFrameQuiet", Quiet(next)},
            {"DelayFrame", Throwing(frames)}, {"DelayFrameQuiet", Quiet(frames)},
            {"Delay", Throwing(delay)},       {"DelayQuiet", Quiet(delay)},
            {"WaitUntil", Throwing(until)},   {"WaitUntilQuiet", Quiet(until)}};
}

class WaitCancellationTest : public testing::TaskTest, public ::testing::WithParamInterface<CancelCase> {
protected:
    void Start(CancellationToken token) { task_ = Run(this, std::move(token)); }

    // The thread id is read after the co_await, so it names the thread that resumed the coroutine,
    // or the starting thread if the wait never suspended.
    static Task<void> Run(WaitCancellationTest* self, CancellationToken token) {
        self->result_ = co_await GetParam().wait(std::move(token));
        self->resumedOn_ = std::this_thread::get_id();
    }

    bool Done() const { return task_.IsCompleted(); }

    CancellationTokenSource source_;
    Task<void> task_;
    // Starts true, so a test that expects false passes only if Run really stored the answer.
    bool result_ = true;
    std::thread::id resumedOn_;
};

TEST_P(WaitCancellationTest, EndsTrueWhenNotCanceled) {
    Start(source_.Token());
    Steps(4);
    ASSERT_TRUE(Done());
    EXPECT_TRUE(result_);
}

TEST_P(WaitCancellationTest, CancelOnTheMainThreadResumesAtOnce) {
    Start(source_.Token());
    ASSERT_FALSE(Done());
    // No Step follows, so the coroutine has to resume inside Cancel itself.
    source_.Cancel();
    ASSERT_TRUE(Done());
    EXPECT_FALSE(result_);
}

TEST_P(WaitCancellationTest, AlreadyCanceledTokenDoesNotWait) {
    source_.Cancel();
    Start(source_.Token());
    ASSERT_TRUE(Done());
    EXPECT_FALSE(result_);
}

TEST_P(WaitCancellationTest, CancelFromAnotherThreadResumesOnTheMainThreadInTheNextPhase) {
    Start(source_.Token());
    // The join guarantees that Cancel has returned before the next check, so a task still pending
    // there is waiting for the phase and not for the other thread.
    std::thread([this] { source_.Cancel(); }).join();
    ASSERT_FALSE(Done());
    Step();
    ASSERT_TRUE(Done());
    EXPECT_FALSE(result_);
    EXPECT_EQ(resumedOn_, std::this_thread::get_id());
}

TEST_P(WaitCancellationTest, ApplicationQuitCancelsWaitsOnItsToken) {
    Start(scheduler_.ApplicationQuitToken());
    scheduler_.OnApplicationQuit();
    ASSERT_TRUE(Done());
    EXPECT_FALSE(result_);
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, WaitCancellationTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<CancelCase>& row) { return row.param.name; });

}  // namespace
}  // namespace engine
