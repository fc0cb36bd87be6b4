#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace detail {

struct TweenEndCondition {
    std::shared_ptr<TweenCore> core;

    bool IsDueAtOnce() const { return !core || !core->IsRunning(); }
    void Start(const TaskScheduler&) {}
    bool IsDue(const FrameTime&, int64_t) const { return IsDueAtOnce(); }
};

}  // namespace detail

// Awaits the end of a tween: true when it completed, false when it was killed first. It resumes in the
// task phase after the tween ended (at once when it already had). A canceled token kills the tween
// and the await throws OperationCanceledException.
class [[nodiscard]] TweenCompletion {
public:
    TweenCompletion(std::shared_ptr<detail::TweenCore> core, CancellationToken token)
        : core_(core), wait_(detail::TweenEndCondition{std::move(core)}, std::move(token)) {}

    bool await_ready() { return wait_.await_ready(); }
    bool await_suspend(std::coroutine_handle<> handle) { return wait_.await_suspend(handle); }
    bool await_resume() {
        wait_.await_resume();
        return core_ && core_->IsComplete();
    }

private:
    std::shared_ptr<detail::TweenCore> core_;
    FrameWait<detail::TweenEndCondition> wait_;
};

// Handle of one tween made by Tweener; copies share the tween. An empty handle ignores every call.
// Tweens run on the frame clock only (scaled by default), on the main thread.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Default Linear.
    Tween& SetEase(Ease ease);
    // true: unscaled frame time, so the tween runs on at time scale 0.
    Tween& SetUpdate(bool unscaled);
    // Seconds (on the tween's clock) before it takes its start value and moves.
    Tween& SetDelay(float seconds);
    // Killed, without completing, once owner is destroyed (nullptr: at the next frame).
    Tween& SetLink(const Object* owner);
    // Killed, without completing, when token is canceled.
    Tween& SetCancellation(const CancellationToken& token);
    // Runs once, after the end value was set (also for Kill(true)); replaces an earlier one.
    Tween& OnComplete(std::function<void()> callback);
    // Runs once when the tween ends without completing: killed, canceled, or its link destroyed.
    // Replaces an earlier one.
    Tween& OnKill(std::function<void()> callback);
    // Repeats it `count` times in all (below 0: without end, so it only ends when killed). Restart
    // begins each cycle from the start value again; Yoyo runs every second cycle backwards. Set it
    // before the tween begins; a sequence does not loop (refused with a logged error).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs after every value step.
    Tween& OnUpdate(std::function<void()> callback);

    // Starts a tween built without starting (Tweener::Build): it begins in the next frame. Nothing for one
    // already started or ended.
    Tween& Start();
    // Stops it; with complete, first jumps to the end value and runs the completion callback.
    void Kill(bool complete = false);
    // Neither completed nor killed.
    bool IsActive() const { return core_ && core_->IsRunning(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    bool IsValid() const { return core_ != nullptr; }
    bool IsStarted() const { return core_ && core_->scheduled; }

    TweenCompletion AwaitCompletion(const CancellationToken& token = {}) const;
    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
