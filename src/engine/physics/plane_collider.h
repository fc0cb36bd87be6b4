#pragma once

#include "engine/physics/static_collider.h"

namespace engine {

// A flat rectangle through its object's position, facing the object's up; width and length are its local
// extents along x and z, scaled with the object. Rays meet it from either side.
class PlaneCollider : public StaticCollider {
public:
    float width = 10.0f;
    float length = 10.0f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("width", self.width);
        v.Member("length", self.length);
        v.Member("isTrigger", self.isTrigger);
    }

    bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
