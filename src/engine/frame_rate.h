#pragma once

namespace engine {

// The frame rate a real-time loop aims at and the display's vertical sync, as the game asks for them. A
// fixed-step loop (the program's fixed-step option) steps as fast as it can and is left alone: the game
// asks nothing of the rate then. Every boot restores the rate and the sync; the fixed-step mark belongs to
// the process. Main thread only.
class FrameRate {
public:
    static constexpr int kDefaultTargetFrameRate = 60;
    static constexpr int kDefaultVSyncCount = 0;

    FrameRate() = delete;

    static int TargetFrameRate();
    // Values below 1 are refused.
    static void SetTargetFrameRate(int framesPerSecond);
    // 0: no wait for the display; 1: each display refresh.
    static int VSyncCount();
    // Negative values are refused.
    static void SetVSyncCount(int count);

    static bool IsFixedStep();
    static void SetFixedStep(bool fixedStep);
};

}  // namespace engine
