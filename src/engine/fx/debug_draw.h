#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/math.h"

namespace engine {

// A line drawn for debugging, in world space, with its colour (RGBA 0..1).
struct DebugLine {
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    Vector4 color{1.0f};
    bool depthTest = true;
    // Engine time (Time::time) after which it is gone, and the frame it was drawn in.
    double until = 0;
    int64_t frame = 0;
};

// Debug lines of the current host. Headless they are only recorded; a front end draws the ones that are
// showing. A line shows for its duration of engine time, and at least through the frame after it was
// drawn, so a zero duration still reaches the picture of the frame that drew it. Main thread only.
class DebugDraw {
public:
    DebugDraw() = delete;

    // Nothing without a host; a negative or not finite duration counts as 0.
    static void Line(Vector3 start, Vector3 end, Vector4 color = Vector4(1.0f), float duration = 0.0f,
                     bool depthTest = true);
    static void Ray(Vector3 start, Vector3 direction, Vector4 color = Vector4(1.0f), float duration = 0.0f,
                    bool depthTest = true) {
        Line(start, start + direction, color, duration, depthTest);
    }

    // The lines showing now, in the order drawn (expired ones are dropped once a frame); valid until the next
    // call of either function. Empty without a host.
    static std::span<const DebugLine> Showing();
};

}  // namespace engine
