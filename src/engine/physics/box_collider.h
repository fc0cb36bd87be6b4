#pragma once

#include "engine/physics/static_collider.h"

namespace engine {

// A box at its object's transform: centre and size in local space, turned and scaled with the object.
class BoxCollider : public StaticCollider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("center", self.center);
        v.Member("size", self.size);
        v.Member("isTrigger", self.isTrigger);
    }

    bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
