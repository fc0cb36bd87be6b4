#include "engine/tasks/frame_wait_node.h"

namespace engine::detail {

bool FrameWaitNode::ResumeIfDue(const FrameTime& time, int64_t frame) {
    bool due = false;
    try {
        due = IsDue(time, frame);
    } catch (...) {
        failure_ = std::current_exception();
        due = true;
    }
    // A cancellation that claimed the wait on another thread resumes it through the inbox.
    if (!due || !TryClaim()) return false;
    Handle().resume();
    return true;
}

}  // namespace engine::detail
