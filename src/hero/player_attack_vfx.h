#pragma once

#include "engine/fx/particle_system.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"

namespace game {

// An attack effect of the hero. With detachOnPlay it leaves the hero while it plays, so it stays where
// it was fired, and returns to its home placement under its parent at every Play. Main thread only.
class PlayerAttackVFX : public engine::Behaviour {
public:
    // The effect; the one on the same object when empty.
    engine::Ref<engine::ParticleSystem> vfx;
    bool detachOnPlay = false;
    // The effect's home parent; its parent at creation when empty.
    engine::Ref<engine::Transform> vfxParent;

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    // Back home, detached, then the effect plays with its children.
    void Play();
    // Stops the effect and its children; forced also removes the live particles at once.
    void Stop(bool forced);
    // With detachOnPlay: back under the parent at the recorded local placement.
    void ResetPosition();
    // With detachOnPlay: leaves the parent, keeping its world placement.
    void Detach();
    engine::ParticleSystem* Vfx() const { return vfx.Get(); }

private:
    // Finds what is unset and, with detachOnPlay, records the current local placement as home.
    void CacheReferences();

    engine::Vector3 originalPosition{0.0f};
    // Degrees.
    engine::Vector3 originalEulerAngle{0.0f};
    engine::Vector3 originalScale{1.0f};
};

}  // namespace game
