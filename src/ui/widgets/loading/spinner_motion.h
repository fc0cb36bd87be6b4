#pragma once

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Turns a sign about its z axis at a steady speed without end, in scaled time: an angle from 0 to
// 360000 degrees, linear, restarting at 0 whenever it gets there.
class SpinnerMotion {
public:
    static constexpr float kLapDegrees = 360000;

    // Replaces a running turn. Nothing without a sign or for a speed that is not positive.
    void Start(engine::RectTransform* sign, float degreesPerSecond);
    void Stop();
    bool IsActive() const { return motion_.IsActive(); }

private:
    void StartLap(engine::Ref<engine::RectTransform> sign, float degreesPerSecond);

    engine::Tween motion_;
};

}  // namespace game
