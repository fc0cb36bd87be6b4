/*
 * Turns frame time into the progress of a sweeping band. Play arms the timer, Tick advances it and
 * maps the time within the current sweep through the timing's curve, and Stop clears the state.
 * The timing is passed to each Tick instead of being kept, so an edit to it counts from the next
 * frame on.
 */
#include "ui/text/shine_cycle.h"

#include <algorithm>
#include <cmath>

namespace game {

float ShineCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    if (t >= keys.back().x) return keys.back().y;
    // The two range checks above leave t strictly between the first and last key, so both next - 1
    // and next are valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const engine::Vector2& key) { return time < key.x; });
    const engine::Vector2 from = *(next - 1);
    const engine::Vector2 to = *next;
    const float span = to.x - from.x;
    const float u = span > 0 ? (t - from.x) / span : 1.0f;
    // Hermite with zero tangents at both keys.
    return from.y + (to.y - from.y) * u * u * (3.0f - 2.0f * u);
}

void ShineCycle::Play(const Timing& timing) {
    playing_ = true;
    sweeping_ = false;
    // The delay is held as negative time: with startDelay 0.5 the timer starts at -0.5 and
    // sweeping begins at 0.
    timer_ = -std::max(0.0f, timing.startDelay);
    progress_ = 0.0f;
}

void ShineCycle::Stop() {
    playing_ = false;
    sweeping_ = false;
    progress_ = 0.0f;
}

bool ShineCycle::Tick(float dt, const Timing& timing) {
    if (!playing_) return false;
    timer_ += dt;
    if (timer_ < 0) return false;
    const float duration = std::max(0.05f, timing.duration);
    float t = timer_;
    if (timing.loop) {
        // With duration 0.6 and interval 1.5 the period is 2.1, so a timer of 2.3 gives t = 0.2, a
        // third into the second sweep.
        t = std::fmod(timer_, duration + std::max(0.0f, timing.interval));
    } else if (t >= duration) {
        Stop();
        return true;
    }
    if (t < duration) {
        sweeping_ = true;
        const float linear = t / duration;
        progress_ = timing.curve != nullptr ? timing.curve->Evaluate(linear) : linear;
    } else if (sweeping_) {
        sweeping_ = false;
        progress_ = 0.0f;
    }
    return true;
}

}  // namespace game
