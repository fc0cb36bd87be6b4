/*
 * Keeps collision planes in numbered slots that may be empty, and redirects their links when the
 * owner is cloned.
 */
#include "engine/fx/particle_collision.h"

#include "engine/scene/transform.h"

namespace engine {

void ParticleCollision::SetPlane(int index, Transform* plane) {
    if (index < 0) return;
    const auto slot = static_cast<size_t>(index);
    // Setting index 3 on an empty list makes four slots, the first three empty.
    if (planes.size() <= slot) planes.resize(slot + 1);
    planes[slot] = plane;
}

Transform* ParticleCollision::GetPlane(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= planes.size()) return nullptr;
    return planes[static_cast<size_t>(index)].Get();
}

void ParticleCollision::Remap(const CloneMap& clones) {
    for (ObjectLink<Transform>& plane : planes) plane.Remap(clones);
}

}  // namespace engine
