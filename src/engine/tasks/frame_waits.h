#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_wait_node.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

// Which clock a Delay counts on.
enum class DelayType {
    Scaled,    // FrameTime.time: stands still at time scale 0
    Unscaled,  // FrameTime.unscaledTime
    Realtime,  // FrameTime.realtimeSinceStartup
};

// An awaitable wait on the current scheduler. Awaiting it throws OperationCanceledException when the
// token is canceled (the coroutine resumes at once); `co_await wait.SuppressCancellation()` instead
// answers true when the wait ended and false when it was canceled.
template <class Condition, bool Quiet = false>
class [[nodiscard]] FrameWait final : public detail::FrameWaitNode {
public:
    FrameWait(Condition condition, CancellationToken token)
        : FrameWaitNode(std::move(token)), condition_(std::move(condition)) {}

    FrameWait<Condition, true> SuppressCancellation() && {
        return {std::move(condition_), std::move(Token())};
    }

    bool await_ready() { return CancelRequestedNow() || condition_.IsDueAtOnce(); }

    bool await_suspend(std::coroutine_handle<> handle) {
        TaskScheduler& scheduler = TaskScheduler::RequireCurrent();
        condition_.Start(scheduler);
        return Suspend(handle, scheduler, [&] { scheduler.AddWait(*this); });
    }

    auto await_resume() {
        RethrowFailure();
        if constexpr (Quiet) {
            return !WasCanceled();
        } else {
            if (WasCanceled()) throw OperationCanceledException();
        }
    }

private:
    bool IsDue(const FrameTime& time, int64_t frame) override { return condition_.IsDue(time, frame); }

    Condition condition_;
};

namespace detail {

struct FrameCountCondition {
    int64_t frames;
    int64_t endFrame = 0;

    bool IsDueAtOnce() const { return frames <= 0; }
    void Start(const TaskScheduler& scheduler) { endFrame = scheduler.FrameCount() + frames; }
    bool IsDue(const FrameTime&, int64_t frame) const { return frame >= endFrame; }
};

struct DelayCondition {
    double seconds;
    DelayType type;
    double end = 0;

    static double Clock(const FrameTime& time, DelayType type);

    bool IsDueAtOnce() const { return false; }
    void Start(const TaskScheduler& scheduler) { end = Clock(scheduler.Time(), type) + seconds; }
    bool IsDue(const FrameTime& time, int64_t) const { return Clock(time, type) >= end; }
};

struct PredicateCondition {
    std::function<bool()> predicate;

    bool IsDueAtOnce() const { return predicate(); }
    void Start(const TaskScheduler&) {}
    bool IsDue(const FrameTime&, int64_t) const { return predicate(); }
};

}  // namespace detail

using FrameCountWait = FrameWait<detail::FrameCountCondition>;
using DelayWait = FrameWait<detail::DelayCondition>;
using PredicateWait = FrameWait<detail::PredicateCondition>;

// Resumes in the task phase of the next frame, from whichever phase of this one it starts.
FrameCountWait NextFrame(CancellationToken token = {});
// Resumes in the task phase `frames` frames from this one; at once for 0 or less.
FrameCountWait DelayFrame(int64_t frames, CancellationToken token = {});
// Resumes in the first task phase whose clock is at or after this frame's + `seconds` (never this frame's;
// a negative or NaN length counts as 0).
DelayWait Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {});
DelayWait Delay(double seconds, CancellationToken token);
// Resumes once `predicate` holds: tested now, then in each task phase. A failure of it is thrown.
PredicateWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace engine
