#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tween/ease.h"

namespace engine {

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace engine

namespace engine::detail {

// The state of one tween, shared by its handles and the runner.
class TweenCore {
public:
    TweenCore(float duration, int64_t createdFrame);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // One frame; false once the tween has ended. A tween begins in the frame after the one it was made
    // in, takes its start value when its delay has passed and lands exactly on its end value.
    bool Step(const FrameTime& time);
    // Moves it to `elapsed` seconds (delay included) after its begin; a sequence drives the tweens it
    // holds this way. False once it has ended.
    bool AdvanceTo(double elapsed);
    // Ends it now, on its end value (and completion callback) when `complete`.
    void Kill(bool complete);
    bool IsRunning() const { return !ended_; }
    bool IsComplete() const { return completed_; }
    // A tween built without starting waits for Start; it then begins in the frame after `frame`.
    void Start(int64_t frame) { createdFrame_ = frame; }
    // Delay and every cycle included; infinite for endless loops.
    double TotalSeconds() const;
    // Cycles to run (below 0: endless; 0 counts as 1). False, and nothing changed, for a tween that
    // has begun or cannot loop (a sequence).
    bool SetLoops(int count, LoopType type);
    // Took its start value (its delay has passed).
    bool HasBegun() const { return started_; }

    Ease ease = Ease::Linear;
    bool unscaled = false;
    float delay = 0;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    // Runs once when it ends without completing (killed, canceled, or its link destroyed).
    std::function<void()> onKill;
    // Set by SetLink: the tween dies with that object.
    std::shared_ptr<LifeToken> link;
    bool linked = false;
    std::vector<CancellationRegistration> cancellations;
    // Handed to the runner (at once, or by Start for a tween built without starting).
    bool scheduled = false;
    // Held by a sequence, which alone moves it; the runner drops it.
    bool nested = false;

protected:
    virtual void CaptureStart() = 0;
    virtual void ApplyFraction(float eased) = 0;
    virtual void ApplyEnd() = 0;
    // Once it has ended, before its completion callback.
    virtual void OnEnded(bool /*completed*/) {}
    // A sequence moves tweens it holds by their own clocks and cannot restart them.
    virtual bool CanLoop() const { return true; }
    void SetDuration(float seconds);

private:
    void Finish(bool complete);

    float duration_;
    int64_t createdFrame_;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool started_ = false;
    bool ended_ = false;
    bool completed_ = false;
};

// The value a fraction of the way from start to end (eased fractions may overshoot [0, 1]).
template <class T>
T Interpolate(const T& start, const T& end, float eased) {
    return start + (end - start) * eased;
}
// Whole numbers round to the nearest, halves away from zero.
int Interpolate(int start, int end, float eased);
// Rotations turn along the shorter arc.
Quaternion Interpolate(const Quaternion& start, const Quaternion& end, float eased);

// A tween of one value through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
               int64_t createdFrame)
        : TweenCore(duration, createdFrame),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(endValue),
          end_(endValue) {}

protected:
    void CaptureStart() override { start_ = getter_(); }
    void ApplyFraction(float eased) override { setter_(Interpolate(start_, end_, eased)); }
    void ApplyEnd() override { setter_(end_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

// A tween that moves nothing: it waits its duration, then completes.
class TimerTween final : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void CaptureStart() override {}
    void ApplyFraction(float) override {}
    void ApplyEnd() override {}
};

}  // namespace engine::detail
