#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/object_link.h"

namespace engine {

class Transform;

// What particles collide with: the planes of the plane slots (each a transform: the plane through its
// position, facing its up direction), or the scene's static colliders.
enum class ParticleCollisionType : int32_t { Planes = 0, World = 1 };

// While on, a particle that meets a plane from its front (or a collider) stops where it met it and lives
// out its lifetime there. A slot whose transform is gone is skipped.
struct ParticleCollision {
    bool enabled = false;
    ParticleCollisionType type = ParticleCollisionType::Planes;
    // Content names them as paths inside the effect's template ("" for its root).
    std::vector<ObjectLink<Transform>> planes;

    // Puts plane in slot index, adding empty slots up to it; a negative index is ignored.
    void SetPlane(int index, Transform* plane);
    // The transform of slot index; nullptr for an empty or missing slot or one whose transform is gone.
    Transform* GetPlane(int index) const;
    int planeCount() const { return static_cast<int>(planes.size()); }
    void Remap(const CloneMap& clones);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("enabled", self.enabled);
        v.Member("type", self.type);
        v.Member("planes", self.planes);
    }
};

}  // namespace engine
