#pragma once

#include <cstdint>
#include <exception>

#include "engine/frame_time.h"
#include "engine/tasks/suspended_wait.h"

namespace engine::detail {

// A wait the scheduler tests once per task phase.
class FrameWaitNode : public SuspendedWait {
public:
    // Resumes the coroutine when the wait is due; false when it must go on waiting.
    bool ResumeIfDue(const FrameTime& time, int64_t frame);

protected:
    using SuspendedWait::SuspendedWait;
    ~FrameWaitNode() = default;

    virtual bool IsDue(const FrameTime& time, int64_t frame) = 0;

    // A failure of the due test, raised in the waiting coroutine.
    void RethrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::exception_ptr failure_;
};

}  // namespace engine::detail
