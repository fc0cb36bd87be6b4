#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// Base of the physics volumes. Disabled, a collider takes part in no contact. A trigger reports the
// colliders entering it instead of blocking them. Main thread only.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
};

}  // namespace engine
