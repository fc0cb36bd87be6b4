#include "engine/tween/ramp.h"

#include "engine/time.h"

namespace engine {

namespace {
// Summed frame steps may fall a hair short of the duration; the last frame still lands on the end.
constexpr float kRampEndTolerance = 1e-6f;
}  // namespace

void Ramp::Start(float from, float to, float duration, Ease ease) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0;
    ease_ = ease;
    startFrame_ = Time::frameCount();
    running_ = true;
}

std::optional<float> Ramp::Step(float seconds) {
    if (!running_ || Time::frameCount() <= startFrame_) return std::nullopt;
    elapsed_ += seconds;
    if (elapsed_ + kRampEndTolerance >= duration_) {
        running_ = false;
        return to_;
    }
    return from_ + (to_ - from_) * EvaluateEase(ease_, elapsed_ / duration_);
}

}  // namespace engine
