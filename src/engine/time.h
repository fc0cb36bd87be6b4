#pragma once

#include <cstdint>

namespace engine {

// Frame times of the current host (all 0, timeScale 1, without one).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    // Negative or not finite values are refused.
    static void SetTimeScale(float scale);
    // The step of fixed-rate work (physics), 0.02 s unless set; every boot restores it.
    static float fixedDeltaTime();
    // Values that are not positive and finite are refused.
    static void SetFixedDeltaTime(float step);
};

}  // namespace engine
