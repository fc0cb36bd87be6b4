#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace game {

// A ground telegraph of a coming attack: an outer danger zone and an inner timing zone, whose particles live
// as long as the wind-up. While either zone plays it lays itself on the ground below it after all updates.
// Sits on its template's root (the probe points are paths under it). Main thread only.
class EnemyAttackIndicatorObject : public engine::Behaviour {
public:
    engine::ObjectLink<engine::ParticleSystem> OuterZone;
    engine::ObjectLink<engine::ParticleSystem> InnerTimingZone;
    bool alignToGround = true;
    // Object layers that count as ground; empty switches the alignment off.
    int32_t groundLayers = 0;
    float groundProbeDistance = 5;
    // How far above the marker the probe starts.
    float groundProbeOffset = 0.5f;
    // Their average offset moves the probe.
    std::vector<engine::ObjectLink<engine::Transform>> groundProbePoints;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("OuterZone", self.OuterZone);
        v.Member("InnerTimingZone", self.InnerTimingZone);
        v.Member("alignToGround", self.alignToGround);
        v.Member("groundLayers", self.groundLayers);
        v.Member("groundProbeDistance", self.groundProbeDistance);
        v.Member("groundProbeOffset", self.groundProbeOffset);
        v.Member("groundProbePoints", self.groundProbePoints);
    }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The markers enabled on active objects, in the order they were enabled (what a renderer draws).
    static const std::vector<const EnemyAttackIndicatorObject*>& live();
    // Whether a zone shows now, and how far the timing zone has run through its lifetime (0..1).
    bool IsShowing() const;
    float TimingProgress() const;

    // --- Virtual slots, in order ---
    virtual void SetUp(float duration, engine::Vector3 size);
    virtual void SetUp(float duration);
    virtual void SetUp(engine::Vector3 size);
    virtual void SetSizeZ(float z);
    virtual void SetSize(engine::Vector3 size);
    // Aligns to the ground, then restarts both zones.
    virtual void Play();
    // force: cleared at once; otherwise the shown particles live out their lifetime.
    virtual void Stop(bool force);

    void AlignToGround();

private:
    engine::Transform* cachedTransform = nullptr;
};

}  // namespace game
