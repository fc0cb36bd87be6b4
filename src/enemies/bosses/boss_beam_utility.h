#pragma once

#include <cstdint>

#include "engine/platform/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Which local axis of a beam effect points along the beam.
enum class BeamAxis : int32_t { Forward = 0, Up = 1 };

// Helpers for beam effects. Main thread only.
class BossBeamUtility {
public:
    BossBeamUtility() = delete;

    // Every particle renderer material under root (inactive included) in the transparent range is raised to
    // renderQueue, and draws whatever the depth.
    static void DrawOverScene(engine::GameObject* root, int renderQueue);
    // Turns the beam to the target and stretches its axis to reach it; the stretch factor, 0 when nothing
    // was stretched (no beam, no length, target within 0.05).
    static float AimStretched(engine::Transform* beam, BeamAxis axis, engine::Vector3 target,
                              float authoredLength, engine::Vector3 baseLocalScale);
};

}  // namespace game
