#pragma once

#include "engine/platform/math.h"
#include "engine/scene/component.h"

namespace engine {

// A physics body on its object: the motion a simulation would integrate, and whether the simulation
// moves it (dynamic) or leaves it to its transform (kinematic). State only: nothing is simulated
// headless. Main thread only.
class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};
    // Radians per second about each world axis.
    Vector3 angularVelocity{0.0f};
    bool isKinematic = false;
};

}  // namespace engine
