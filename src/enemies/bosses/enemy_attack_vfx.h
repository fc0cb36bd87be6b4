#pragma once

#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace game {

// An enemy attack effect that may leave the attacker's body when it plays, so it stays where the attack
// started. Its Play and Stop are wired in the enemy's assets. Main thread only.
class EnemyAttackVFX : public engine::Behaviour {
public:
    // Its own particle system when not set.
    engine::ObjectLink<engine::ParticleSystem> vfx;
    bool detachOnPlay = false;
    // Its parent when not set.
    engine::ObjectLink<engine::Transform> vfxParent;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("vfx", self.vfx);
        v.Member("detachOnPlay", self.detachOnPlay);
        v.Member("vfxParent", self.vfxParent);
    }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    engine::ParticleSystem* Vfx() const { return vfx.Get(); }
    void Play();
    // forced: cleared at once; otherwise the particles live out their lifetime.
    void Stop(bool forced);

private:
    void Cache();

    engine::Vector3 originalPosition{0.0f};
    engine::Vector3 originalEulerAngle{0.0f};
    engine::Vector3 originalScale{1.0f};
};

}  // namespace game
