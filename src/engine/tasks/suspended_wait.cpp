/*
 * Lets a cancellation end a suspended wait, competing with the list's owner through one atomic
 * claim whose winner resumes the coroutine.
 */
#include "engine/tasks/suspended_wait.h"

#include "engine/tasks/task_scheduler.h"

namespace engine::detail {

SuspendedWait::~SuspendedWait() {
    if (token_.State()) token_.State()->Remove(hook_);
}

bool SuspendedWait::CancelRequestedNow() {
    if (!token_.IsCancellationRequested()) return false;
    canceled_ = true;
    return true;
}

void SuspendedWait::OnCanceled(CancellationCallbackNode& node) {
    SuspendedWait& self = *static_cast<CancelHook&>(node).owner;
    if (!self.TryClaim()) return;
    self.canceled_ = true;
    if (self.scheduler_->IsMainThread()) {
        self.ResumeCanceled();
    } else {
        self.scheduler_->Post([&self] { self.ResumeCanceled(); });
    }
}

void SuspendedWait::ResumeCanceled() {
    // Must come before the resume, which may run the coroutine on and destroy this wait.
    Unlink();
    handle_.resume();
}

}  // namespace engine::detail
