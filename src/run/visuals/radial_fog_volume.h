#pragma once

#include "engine/platform/math.h"
#include "engine/render/volume.h"

namespace game {

// The arena's radial fog as the volumes give it to a camera: fog everywhere but a clear disc around
// `center`. Values outside their ranges are read clamped (radius and density at least 0, opacity 0..1).
class RadialFogVolume final : public engine::VolumeComponent {
public:
    bool enabled = false;
    engine::Vector3 center{0.0f};
    float clearRadius = 0.0f;
    float density = 0.02f;
    float maxOpacity = 1.0f;
    engine::Vector4 color{0.5f, 0.55f, 0.6f, 1.0f};

    float ClearRadius() const;
    float Density() const;
    float MaxOpacity() const;
    // Switched on with a density and an opacity to show.
    bool IsActive() const { return active && enabled && Density() > 0.0f && MaxOpacity() > 0.0f; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("active", self.active);
        v.Member("enabled", self.enabled);
        v.Member("center", self.center);
        v.Member("clearRadius", self.clearRadius);
        v.Member("density", self.density);
        v.Member("maxOpacity", self.maxOpacity);
        v.Member("color", self.color);
    }
};

}  // namespace game
