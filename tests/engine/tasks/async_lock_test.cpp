/*
 * Checks that AsyncLock passes its one permit from task to task. The queue tests start several
 * Critical coroutines on one lock, drive the frames with Steps and compare the log they share.
 * Tasks run at once up to their first real wait, so the first caller is already inside the lock
 * when Forget returns and the others queue in call order.
 */
#include "engine/tasks/async_lock.h"

#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

class AsyncLockTest : public testing::TaskTest {
protected:
    // Holds the lock for one frame and notes when it got and gave it back.
    static Task<void> Critical(AsyncLock* lock, std::string name, std::vector<std::string>* log,
                               CancellationToken token = {}) {
        try {
            // Lives until the end of the try block, so the permit goes back after the "out" entry
            // is logged.
            auto releaser = co_await lock->WaitAsync(token);
            log->push_back(name + " in");
            co_await NextFrame();
            log->push_back(name + " out");
        } catch (const OperationCanceledException&) {
            log->push_back(name + " canceled");
        }
    }

    AsyncLock lock_;
    std::vector<std::string> log_;
};

TEST_F(AsyncLockTest, WaitersGetThePermitInArrivalOrderOneAtATime) {
    for (const char* name : {"a", "b", "c"}) Critical(&lock_, name, &log_).Forget();
    EXPECT_EQ(log_, std::vector<std::string>{"a in"});
    // In one step the holder logs "out", gives the permit back and the next waiter gets in, so
    // three holders need three steps.
    Steps(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
    EXPECT_FALSE(lock_.IsTaken());
}

TEST_F(AsyncLockTest, CanceledWaiterLeavesTheQueueWithoutThePermit) {
    CancellationTokenSource source;
    Critical(&lock_, "a", &log_).Forget();
    Critical(&lock_, "b", &log_, source.Token()).Forget();
    Critical(&lock_, "c", &log_).Forget();
    // b is still queued behind a and is canceled inside this call, before any step.
    source.Cancel();
    EXPECT_EQ(log_, (std::vector<std::string>{"a in", "b canceled"}));
    Steps(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"a in", "b canceled", "a out", "c in", "c out"}));
    EXPECT_FALSE(lock_.IsTaken());
}

TEST_F(AsyncLockTest, ReleaserGivesThePermitBackOnce) {
    auto body = [](AsyncLock* lock, std::vector<std::string>* log) -> Task<void> {
        auto releaser = co_await lock->WaitAsync();
        AsyncLock::Releaser moved = std::move(releaser);
        moved.Release();
        log->push_back(lock->IsTaken() ? "taken" : "free");
        // A second Release must not add a permit, or two holders could later be inside at once.
        moved.Release();
        auto again = co_await lock->WaitAsync();
        log->push_back(lock->IsTaken() ? "taken" : "free");
    };
    // Nothing in the body has to wait, so it finishes before Forget returns and no step is needed.
    body(&lock_, &log_).Forget();
    EXPECT_EQ(log_, (std::vector<std::string>{"free", "taken"}));
    EXPECT_FALSE(lock_.IsTaken());
}

}  // namespace
}  // namespace engine
