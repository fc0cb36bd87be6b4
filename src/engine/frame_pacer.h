#pragma once

#include <chrono>
#include <functional>

namespace engine {

// One frame of a real-time loop: the step the simulation takes and the real time that passed.
struct PacedFrame {
    float deltaTime = 0;     // the measured frame length, capped at the pacer's longest step
    double realSeconds = 0;  // the measured frame length, uncapped
};

// The clock and the sleep a pacer uses; tests put in a fake pair.
struct FramePacerClock {
    // None: the system's monotonic clock (a stepped device clock cannot pace the frames that step it).
    std::function<std::chrono::steady_clock::time_point()> now;
    std::function<void(std::chrono::steady_clock::time_point)>
        sleepUntil;  // none: std::this_thread::sleep_until
};

// Paces a real-time main loop by the monotonic clock. Each frame waits until one target length has passed
// since the previous frame began, never longer; a frame that ran late is not made up by shorter ones, so a
// slow frame is followed by one long step, not by a burst of frames. Main thread only.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A long frame (a stall, a debugger stop) is stepped as maxStepSeconds, as engines cap a long frame.
    static constexpr float kDefaultMaxStepSeconds = 1.0f / 3.0f;

    explicit FramePacer(float targetSeconds, float maxStepSeconds = kDefaultMaxStepSeconds,
                        FramePacerClock clock = {});

    // Sleeps until the next frame is due, then measures the frame that ended.
    PacedFrame Next();
    // From the next frame on; values that are not positive and finite are refused.
    void SetTargetSeconds(float targetSeconds);

private:
    Clock::duration target_;
    float maxStepSeconds_;
    FramePacerClock clock_;
    Clock::time_point frameStart_;
};

}  // namespace engine
