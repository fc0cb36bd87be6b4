#pragma once

#include "engine/physics/collider.h"
#include "engine/platform/math.h"

namespace engine {

// A capsule volume along its object's local y axis: centre offset in local space, radius and total height
// in local units. Main thread only.
class CapsuleCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("center", self.center);
        v.Member("radius", self.radius);
        v.Member("height", self.height);
        v.Member("isTrigger", self.isTrigger);
    }
};

}  // namespace engine
