#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/platform/math.h"

namespace engine {

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    const Collider* collider = nullptr;
};

// Whether a ray cast meets trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

// A collider that never moves on its own (ground, walls): it answers ray casts against its shape at its
// object's transform. Every enabled one is listed for Physics::Raycast. Main thread only.
class StaticCollider : public Collider {
public:
    ~StaticCollider() override;

    void OnEnable() override;
    void OnDisable() override;

    // The nearest point of the shape along the ray within maxDistance; direction is unit length.
    virtual bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance,
                              RaycastHit& hit) const = 0;

    // The enabled colliders, in the order they were enabled.
    static const std::vector<StaticCollider*>& Enabled() { return enabled; }

private:
    void Unlist();

    static inline std::vector<StaticCollider*> enabled;
};

}  // namespace engine
