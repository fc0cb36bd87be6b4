#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// A self-moving effect that projectile art may carry: flies its own object forward at speed units per
// scaled second while enabled. The hero projectile moves itself and switches these off.
class ProjectileMover : public engine::Behaviour {
public:
    float speed = 10.0f;

    void Update() override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("speed", self.speed);
    }
};

}  // namespace game
