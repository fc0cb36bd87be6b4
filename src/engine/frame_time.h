#pragma once

#include <cstdint>

namespace engine {

// Time values of the frame being stepped.
struct FrameTime {
    float deltaTime = 0;  // scaled by timeScale
    float unscaledDeltaTime = 0;
    double time = 0;          // scaled seconds since start-up, at the start of this frame
    double unscaledTime = 0;  // unscaled seconds since start-up
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;  // frames begun so far; 1 during the first frame
    float timeScale = 1;
};

}  // namespace engine
