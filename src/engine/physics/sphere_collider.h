#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/platform/math.h"

namespace engine {

// A sphere volume at its object's transform (centre offset in local space, radius in world units, not
// scaled). A trigger reports other colliders entering it instead of blocking them; the contact pass
// that finds entries calls NotifyTriggerEnter. Main thread only.
class SphereCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    // Called with the entering collider (nullptr when it is gone) while this trigger is live.
    std::function<void(SphereCollider* other)> onTriggerEnter;

    Vector3 WorldCenter() const;
    // The point of the volume nearest to point: the point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Does nothing unless this is a live trigger with a callback.
    void NotifyTriggerEnter(SphereCollider* other);
};

}  // namespace engine
