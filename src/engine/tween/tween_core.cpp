#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Summed frame steps may fall a hair short of the duration; the last frame still lands on the end.
constexpr double kEndTolerance = 1e-6;
}  // namespace

namespace {
float NonNegativeSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}
}  // namespace

TweenCore::TweenCore(float duration, int64_t createdFrame)
    : duration_(NonNegativeSeconds(duration)), createdFrame_(createdFrame) {}

void TweenCore::SetDuration(float seconds) {
    duration_ = NonNegativeSeconds(seconds);
}

bool TweenCore::Step(const FrameTime& time) {
    if (ended_ || nested) return false;
    if (linked && (!link || link->destroyed)) {
        Finish(false);
        return false;
    }
    if (time.frameCount <= createdFrame_) return true;
    return AdvanceTo(elapsed_ + (unscaled ? time.unscaledDeltaTime : time.deltaTime));
}

bool TweenCore::AdvanceTo(double elapsed) {
    if (ended_) return false;
    elapsed_ = elapsed;
    if (elapsed_ < delay) return true;
    if (!started_) {
        started_ = true;
        CaptureStart();
    }
    const double run = elapsed_ - delay;
    // A cycle of no length ends at once, endless or not.
    const bool endless = loops_ < 0 && duration_ > 0;
    if (!endless && run + kEndTolerance >= static_cast<double>(duration_) * loops_) {
        // An even count of back-and-forth cycles ends where it started.
        if (loopType_ == LoopType::Yoyo && loops_ % 2 == 0) {
            ApplyFraction(EvaluateEase(ease, 0));
        } else {
            ApplyEnd();
        }
        if (onUpdate) onUpdate();
        Finish(true);
        return false;
    }
    const double cycles = run / duration_;
    const double cycle = std::floor(cycles);
    double fraction = cycles - cycle;
    if (loopType_ == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0) fraction = 1.0 - fraction;
    ApplyFraction(EvaluateEase(ease, static_cast<float>(fraction)));
    if (onUpdate) onUpdate();
    return true;
}

double TweenCore::TotalSeconds() const {
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration_) * loops_;
}

bool TweenCore::SetLoops(int count, LoopType type) {
    if (started_ || ended_ || nested || !CanLoop()) return false;
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return true;
}

int Interpolate(int start, int end, float eased) {
    const double value = start + (static_cast<double>(end) - start) * static_cast<double>(eased);
    // An overshooting ease near the ends of the range stays inside it.
    const double bounded = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(std::lround(bounded));
}

Quaternion Interpolate(const Quaternion& start, const Quaternion& end, float eased) {
    return glm::slerp(start, end, eased);
}

void TweenCore::Kill(bool complete) {
    if (ended_) return;
    if (complete) ApplyEnd();
    Finish(complete);
}

void TweenCore::Finish(bool complete) {
    ended_ = true;
    completed_ = complete;
    OnEnded(complete);
    if (!complete) {
        if (!onKill) return;
        std::function<void()> killed = std::move(onKill);
        killed();
        return;
    }
    onKill = nullptr;
    if (!onComplete) return;
    // Moved out first: the callback may set a new one or drop the last handle.
    std::function<void()> callback = std::move(onComplete);
    callback();
}

}  // namespace engine::detail
