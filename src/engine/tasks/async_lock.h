#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/intrusive_list.h"
#include "engine/tasks/suspended_wait.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

// An awaitable lock with one permit, for the main thread. Waiters get the permit in the order they
// asked; a release hands it straight to the next one and resumes it at once. The lock must outlive
// its holders; waiters still queued when it is destroyed are destroyed with it.
class AsyncLock {
public:
    // Holds the permit; gives it back on destruction or Release.
    class [[nodiscard]] Releaser {
    public:
        Releaser(Releaser&& other) noexcept : lock_(std::exchange(other.lock_, nullptr)) {}
        Releaser& operator=(Releaser&& other) noexcept;
        ~Releaser() { Release(); }

        void Release();

    private:
        friend class AsyncLock;
        explicit Releaser(AsyncLock& lock) : lock_(&lock) {}

        AsyncLock* lock_;
    };

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;
    ~AsyncLock();

    // Completes with the permit; throws OperationCanceledException when `token` is canceled first
    // (the waiter then leaves the queue without the permit).
    Task<Releaser> WaitAsync(CancellationToken token = {});

    bool IsTaken() const { return taken_; }

private:
    class Acquire final : public detail::SuspendedWait {
    public:
        Acquire(AsyncLock& lock, CancellationToken token) : SuspendedWait(std::move(token)), lock_(lock) {}

        bool await_ready() {
            if (CancelRequestedNow()) return true;
            if (lock_.taken_) return false;
            lock_.taken_ = true;
            return true;
        }

        bool await_suspend(std::coroutine_handle<> handle) {
            return Suspend(handle, TaskScheduler::RequireCurrent(), [&] { lock_.waiters_.PushBack(*this); });
        }

        void await_resume() const {
            if (WasCanceled()) throw OperationCanceledException();
        }

    private:
        AsyncLock& lock_;
    };

    void Release();

    bool taken_ = false;
    detail::IntrusiveList<Acquire> waiters_;
};

}  // namespace engine
