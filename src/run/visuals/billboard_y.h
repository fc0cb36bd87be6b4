#pragma once

#include <cstdint>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace game {

// Keeps a sprite or label turned along the main camera's view during combat frames (ticked by the run's
// per-frame event while enabled). The first billboard ticked in an engine frame reads the camera for all of
// them. With isFakeOrthographic it also scales with its distance from the camera, so it keeps one size on
// screen under a perspective camera. Without a main camera it keeps its last orientation and scale.
// Main thread only.
class BillboardY final : public engine::Behaviour {
public:
    // Faces away from the camera.
    bool isReverse = false;
    bool isFakeOrthographic = false;
    float orthoScaleMultiplier = 0.05f;

    // The local scale the distance factor multiplies; the object's own when it woke.
    engine::Vector3 BaseScale() const { return baseScale_; }
    void SetBaseScale(engine::Vector3 scale) { baseScale_ = scale; }

    void LateTick(float deltaTime);

    // Times the shared camera state was read since the process began (once per ticked engine frame).
    static int64_t SharedCameraReads();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("isReverse", self.isReverse);
        v.Member("isFakeOrthographic", self.isFakeOrthographic);
        v.Member("orthoScaleMultiplier", self.orthoScaleMultiplier);
    }

private:
    engine::Vector3 baseScale_{1.0f};
};

}  // namespace game
