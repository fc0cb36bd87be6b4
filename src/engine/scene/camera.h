#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// A view into the world from its object's transform (the local pose is the transform's). State only: the
// headless host draws nothing, so a camera keeps what a renderer would read. Main thread only.
class Camera final : public Behaviour {
public:
    // Vertical field of view in degrees; values outside 1..179 are clamped when set.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);

private:
    float fieldOfView_ = 60.0f;
};

}  // namespace engine
