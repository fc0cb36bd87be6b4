#pragma once

namespace engine {

// A velocity added to every live particle's own while on, in world units per second.
struct ParticleVelocityOverLifetime {
    bool enabled = false;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("enabled", self.enabled);
        v.Member("x", self.x);
        v.Member("y", self.y);
        v.Member("z", self.z);
    }
};

}  // namespace engine
