#pragma once

#include <cstdint>
#include <optional>

#include "engine/tween/ease.h"

namespace engine {

// A number moving from one value to another over a duration with an ease, stepped by its owner's frame
// update instead of the tween runner: it allocates nothing, and a ramp whose owner is gone is never
// stepped again. Like a tween, it moves from the frame after the one that started it. Main thread only.
class Ramp {
public:
    void Start(float from, float to, float duration, Ease ease = Ease::Linear);
    void Stop() { running_ = false; }
    bool running() const { return running_; }

    // Advances by seconds of the owner's clock and gives the value now; none while stopped or in the frame
    // that started it. The last step lands on the end value exactly and stops the ramp.
    std::optional<float> Step(float seconds);

private:
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    int64_t startFrame_ = 0;
    bool running_ = false;
};

}  // namespace engine
