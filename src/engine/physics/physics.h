#pragma once

#include <cstdint>

#include "engine/physics/static_collider.h"

namespace engine {

// Queries against the static colliders. Layers are object layers (0..31); a mask has bit n for layer n.
class Physics {
public:
    Physics() = delete;

    static constexpr int32_t AllLayers = -1;

    static constexpr int32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << static_cast<unsigned>(layer)) : 0;
    }

    // The nearest enabled collider on a layer of layerMask that the ray from origin along direction meets
    // within maxDistance. False for a zero direction, a negative distance or an empty mask.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
};

}  // namespace engine
