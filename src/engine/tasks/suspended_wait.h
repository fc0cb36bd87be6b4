#pragma once

#include <atomic>
#include <coroutine>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/intrusive_list.h"

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

// A coroutine suspended in some owner's list (the scheduler's waits, a lock's queue) that a
// cancellation can also end. Whoever claims it first resumes it: the owner when the wait is over,
// or the cancellation (at once on the main thread, else through the main-thread inbox).
class SuspendedWait : public ListLink {
public:
    SuspendedWait(const SuspendedWait&) = delete;
    SuspendedWait& operator=(const SuspendedWait&) = delete;

    // The owner ends the wait; false when a cancellation claimed it first.
    bool TryClaim() { return !claimed_.exchange(true, std::memory_order_acq_rel); }
    std::coroutine_handle<> Handle() const { return handle_; }

protected:
    explicit SuspendedWait(CancellationToken token) : token_(std::move(token)) {
        hook_.owner = this;
        hook_.invoke = &OnCanceled;
    }
    ~SuspendedWait();

    // For await_ready: true (and the wait counts as canceled) when cancellation was requested.
    bool CancelRequestedNow();

    // Enters the owner's list through `link` and listens for cancellation. False when the token was
    // canceled meanwhile: the coroutine then goes on at once as canceled.
    template <class LinkToOwner>
    bool Suspend(std::coroutine_handle<> handle, TaskScheduler& scheduler, LinkToOwner&& link) {
        handle_ = handle;
        scheduler_ = &scheduler;
        link();
        if (token_.State() && !token_.State()->Add(hook_)) {
            Unlink();
            claimed_.store(true, std::memory_order_relaxed);
            canceled_ = true;
            return false;
        }
        return true;
    }

    bool WasCanceled() const { return canceled_; }
    CancellationToken& Token() { return token_; }

private:
    struct CancelHook : CancellationCallbackNode {
        SuspendedWait* owner = nullptr;
    };

    static void OnCanceled(CancellationCallbackNode& node);
    void ResumeCanceled();

    CancellationToken token_;
    CancelHook hook_;
    std::coroutine_handle<> handle_;
    TaskScheduler* scheduler_ = nullptr;
    std::atomic<bool> claimed_{false};
    bool canceled_ = false;
};

}  // namespace engine::detail
