/*
 * Limits the settings on reading and leaves the fields untouched: a stored density of -0.5 reads
 * as 0.
 */
#include "run/visuals/radial_fog_volume.h"

#include <algorithm>

namespace game {

float RadialFogVolume::ClearRadius() const {
    return std::max(clearRadius, 0.0f);
}

float RadialFogVolume::Density() const {
    return std::max(density, 0.0f);
}

float RadialFogVolume::MaxOpacity() const {
    return std::clamp(maxOpacity, 0.0f, 1.0f);
}

}  // namespace game
