/*
 * Runs completion callbacks through GuardedCall: at once when the operation is already done,
 * otherwise from Complete in the order they were added.
 */
#include "engine/scene/async_operation.h"

#include "engine/scene/guarded_call.h"

namespace engine {

void AsyncOperation::AddCompleted(Callback callback) {
    if (!callback) return;
    if (done_) {
        GuardedCall("AsyncOperation completed", [&] { callback(*this); });
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    // Set before the callbacks run, so one added from inside a callback runs at once.
    done_ = true;
    std::vector<Callback> callbacks;
    callbacks.swap(completed_);
    for (auto& callback : callbacks) {
        GuardedCall("AsyncOperation completed", [&] { callback(*this); });
    }
}

}  // namespace engine
