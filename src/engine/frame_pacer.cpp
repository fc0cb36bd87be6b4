/*
 * Holds a loop to a target frame length by sleeping until the previous frame's start plus that
 * length. Next measures from one frame start to the next, so the wait counts as part of the frame.
 * The constructor fills in missing clock functions before it reads the first start time.
 */
#include "engine/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/platform/device_clock.h"

namespace engine {

FramePacer::FramePacer(float targetSeconds, float maxStepSeconds, FramePacerClock clock)
    : target_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(targetSeconds))),
      maxStepSeconds_(maxStepSeconds),
      clock_(std::move(clock)) {
    if (!clock_.now) clock_.now = [] { return RealDeviceClock::SystemMonotonicNow(); };
    if (!clock_.sleepUntil)
        clock_.sleepUntil = [](Clock::time_point due) { std::this_thread::sleep_until(due); };
    frameStart_ = clock_.now();
}

PacedFrame FramePacer::Next() {
    const Clock::time_point due = frameStart_ + target_;
    Clock::time_point now = clock_.now();
    if (now < due) {
        clock_.sleepUntil(due);
        now = clock_.now();
    }
    const double real = std::chrono::duration<double>(now - frameStart_).count();
    // The next due time counts from here, not from the missed one. With the default cap, a
    // one-second stall returns a deltaTime of about 0.333 and realSeconds of 1.
    frameStart_ = now;
    return {std::min(static_cast<float>(real), maxStepSeconds_), real};
}

void FramePacer::SetTargetSeconds(float targetSeconds) {
    if (!std::isfinite(targetSeconds) || targetSeconds <= 0) return;
    target_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(targetSeconds));
}

}  // namespace engine
