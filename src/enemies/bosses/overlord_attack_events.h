#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BaseEnemyControl;
class EnemyBossSkillControl;
class ForwardLaserImpactRaycaster;

// The Overlord's clip events on its model: smashes pinned where the hero stood, two lasers that follow the
// hero and drive the boss's sustained beam (BeamStart, BeamStop), a black hole and a pulse beam. The beams
// and pinned smashes live only while enabled. Main thread only.
class OverlordAttackEvents : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    engine::ObjectLink<engine::ParticleSystem> rightSmashVfx;
    engine::ObjectLink<engine::ParticleSystem> leftSmashVfx;
    std::shared_ptr<engine::AudioClip> smashHitClip;
    bool faceHeroOnSmash = true;
    // Above the hero's position.
    float smashVfxHeightOffset = 0;
    engine::ObjectLink<ForwardLaserImpactRaycaster> rightLaser;
    engine::ObjectLink<ForwardLaserImpactRaycaster> leftLaser;
    std::shared_ptr<engine::AudioClip> laserStartClip;
    engine::ObjectLink<engine::ParticleSystem> blackHoleVfx;
    engine::ObjectLink<engine::ParticleSystem> pulseBeamVfx;
    std::shared_ptr<engine::AudioClip> blackHoleClip;
    std::shared_ptr<engine::AudioClip> pulseClip;
    // Length of the pulse beam at its authored scale.
    float pulseBeamAuthoredLength = 24.4f;
    // The beams aim at the hero at this height.
    float laserAimHeight = 0.5f;
    bool drawBeamsOverScene = true;
    int beamRenderQueue = 3500;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("rightSmashVfx", self.rightSmashVfx);
        v.Member("leftSmashVfx", self.leftSmashVfx);
        v.Member("faceHeroOnSmash", self.faceHeroOnSmash);
        v.Member("smashVfxHeightOffset", self.smashVfxHeightOffset);
        v.Member("rightLaser", self.rightLaser);
        v.Member("leftLaser", self.leftLaser);
        v.Member("blackHoleVfx", self.blackHoleVfx);
        v.Member("pulseBeamVfx", self.pulseBeamVfx);
        v.Member("pulseBeamAuthoredLength", self.pulseBeamAuthoredLength);
        v.Member("laserAimHeight", self.laserAimHeight);
        v.Member("drawBeamsOverScene", self.drawBeamsOverScene);
        v.Member("beamRenderQueue", self.beamRenderQueue);
    }

    // A smash effect held in the world while it plays, and its authored pose to return to.
    struct PinnedVfx {
        engine::Ref<engine::ParticleSystem> system;
        engine::Ref<engine::Transform> transform;
        engine::Vector3 restLocalPosition{0.0f};
        engine::Quaternion restLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool pinned = false;
        engine::Vector3 worldPosition{0.0f};
        engine::Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Registers the receivers under their event names; a copy keeps them.
    OverlordAttackEvents();

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnOverlordSmashRight();
    void OnOverlordSmashLeft();
    void OnOverlordLaserStart();
    void OnOverlordLaserStop();
    void OnOverlordBlackHoleHit();
    void OnOverlordPulse();

    // The live hero position at laserAimHeight.
    engine::Vector3 BeamTarget() const;
    bool LaserActive() const { return laserActive; }
    bool PulseTracking() const { return pulseTracking; }

private:
    void Smash(engine::ParticleSystem* system);
    PinnedVfx& PinnedRecordOf(engine::ParticleSystem* system);
    void UpdatePinnedSmashes();
    void ReleasePinned(PinnedVfx& record);
    void UpdatePulseBeam();
    void EndPulseTracking();
    void AimLasers();

    engine::Ref<BaseEnemyControl> owner;
    engine::Ref<EnemyBossSkillControl> boss;
    bool laserActive = false;
    bool pulseTracking = false;
    engine::Vector3 pulseBaseScale{1.0f};
    bool pulseBaseScaleCaptured = false;
    std::vector<PinnedVfx> pinned;
};

}  // namespace game
