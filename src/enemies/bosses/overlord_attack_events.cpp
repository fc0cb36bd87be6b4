/*
 * Turns named animation events into the effects, sounds and beam signals of a boss's attacks.
 * Event handlers start an effect and set a flag or record; LateUpdate then keeps it right each
 * frame, aiming lasers and pulse at the hero and holding smash effects at a fixed world pose.
 * Awake must have found the owner before beam events can reach the boss. OnDisable undoes what is
 * still running, so borrowed transforms get their rest pose and scale back.
 */
#include "enemies/bosses/overlord_attack_events.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "enemies/bosses/boss_anim_event.h"
#include "enemies/bosses/boss_beam_utility.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/forward_laser_impact_raycaster.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// One record each for the right and the left smash effect.
constexpr size_t kPinnedCapacity = 2;
// Compared with a squared length, so it stands for a distance of 0.01.
constexpr float kDegenerateDirection = 0.0001f;

void RegisterAndPlay(engine::ParticleSystem* system) {
    if (system == nullptr) return;
    GameplayParticleSpeed::Register(system);
    system->Play(engine::ParticleChildren::Include);
}

}  // namespace

OverlordAttackEvents::OverlordAttackEvents() {
    using Self = OverlordAttackEvents;
    // The event names are plain strings, so renaming a handler does not rename the event that
    // calls it.
    RegisterAnimationEvent("OnOverlordSmashRight", &Self::OnOverlordSmashRight);
    RegisterAnimationEvent("OnOverlordSmashLeft", &Self::OnOverlordSmashLeft);
    RegisterAnimationEvent("OnOverlordLaserStart", &Self::OnOverlordLaserStart);
    RegisterAnimationEvent("OnOverlordLaserStop", &Self::OnOverlordLaserStop);
    RegisterAnimationEvent("OnOverlordBlackHoleHit", &Self::OnOverlordBlackHoleHit);
    RegisterAnimationEvent("OnOverlordPulse", &Self::OnOverlordPulse);
    pinned.reserve(kPinnedCapacity);
}

void OverlordAttackEvents::Awake() {
    owner = gameObject()->GetComponentInParent<BaseEnemyControl>(true);
    // Stays null when the owner is another kind of enemy; the beam handlers then drive the lasers
    // without signalling a boss.
    boss = dynamic_cast<EnemyBossSkillControl*>(owner.Get());
    // Leaves Awake early, so setup that does not concern beam drawing belongs above this line.
    if (!drawBeamsOverScene) return;
    for (ForwardLaserImpactRaycaster* laser : {rightLaser.Get(), leftLaser.Get()}) {
        if (laser != nullptr) BossBeamUtility::DrawOverScene(laser->gameObject(), beamRenderQueue);
    }
    if (engine::ParticleSystem* pulse = pulseBeamVfx.Get())
        BossBeamUtility::DrawOverScene(pulse->gameObject(), beamRenderQueue);
}

void OverlordAttackEvents::OnCloned(const engine::CloneMap& clones) {
    rightSmashVfx.Remap(clones);
    leftSmashVfx.Remap(clones);
    rightLaser.Remap(clones);
    leftLaser.Remap(clones);
    blackHoleVfx.Remap(clones);
    pulseBeamVfx.Remap(clones);
    // The records hold transforms and rest poses of the source object's effects; the clone gathers
    // its own at its first smash.
    pinned.clear();
}

void OverlordAttackEvents::LateUpdate() {
    if (laserActive) AimLasers();
    if (pulseTracking) UpdatePulseBeam();
    UpdatePinnedSmashes();
}

void OverlordAttackEvents::OnDisable() {
    // Also sends BeamStop when no laser was on, so the receiver has to accept a stop without a
    // start.
    OnOverlordLaserStop();
    EndPulseTracking();
    for (PinnedVfx& record : pinned) ReleasePinned(record);
}

engine::Vector3 OverlordAttackEvents::BeamTarget() const {
    engine::Vector3 target = BossCombatUtility::LivePlayerPosition();
    // The hero's own height is dropped: with laserAimHeight 1, a hero at (3, 2, 5) is aimed at as
    // (3, 1, 5).
    target.y = laserAimHeight;
    return target;
}

// --- Smashes ---

void OverlordAttackEvents::OnOverlordSmashRight() {
    Smash(rightSmashVfx.Get());
    BossCombatUtility::PlayAudio(smashHitClip);
}

void OverlordAttackEvents::OnOverlordSmashLeft() {
    Smash(leftSmashVfx.Get());
    BossCombatUtility::PlayAudio(smashHitClip);
}

void OverlordAttackEvents::Smash(engine::ParticleSystem* system) {
    if (system == nullptr) return;
    const engine::Vector3 hero = BossCombatUtility::LivePlayerPosition();
    engine::Transform* node = owner ? owner->transform() : transform();
    if (faceHeroOnSmash) BossCombatUtility::FacePosition(node, hero);
    engine::Vector3 direction = hero - node->position();
    // Flattened so that the effect stays upright. An offset of (0.003, 2, 0.004) leaves a squared
    // length of 0.000025, too short to normalize reliably, so the node's forward is used instead.
    direction.y = 0;
    if (glm::dot(direction, direction) <= kDegenerateDirection)
        direction = node->rotation() * engine::VectorMath::Forward;
    // Has to come before the transform is moved: the first call for a system saves its local pose
    // as the rest pose, and would otherwise save the smash pose.
    PinnedVfx& record = PinnedRecordOf(system);
    record.worldPosition = hero + engine::VectorMath::Up * smashVfxHeightOffset;
    record.worldRotation =
        engine::VectorMath::LookRotation(engine::VectorMath::Normalize(direction), engine::VectorMath::Up);
    record.pinned = true;
    record.transform->SetPosition(record.worldPosition);
    record.transform->SetRotation(record.worldRotation);
    RegisterAndPlay(system);
}

OverlordAttackEvents::PinnedVfx& OverlordAttackEvents::PinnedRecordOf(engine::ParticleSystem* system) {
    for (PinnedVfx& record : pinned) {
        if (record.system == system) return record;
    }
    // Reached once per system, so a second smash during the first keeps the true rest pose. Growth
    // beyond the reserved capacity would invalidate references returned earlier; callers should
    // not keep them.
    PinnedVfx& record = pinned.emplace_back();
    record.system = system;
    record.transform = system->transform();
    record.restLocalPosition = record.transform->localPosition();
    record.restLocalRotation = record.transform->localRotation();
    return record;
}

void OverlordAttackEvents::UpdatePinnedSmashes() {
    for (PinnedVfx& record : pinned) {
        if (!record.pinned) continue;
        // Rewriting the world pose each frame keeps the effect where the smash landed while its
        // parent moves. Once the system is gone or its last particle has died, the record is
        // released.
        if (record.system && record.system->IsAlive(engine::ParticleChildren::Include)) {
            record.transform->SetPosition(record.worldPosition);
            record.transform->SetRotation(record.worldRotation);
        } else {
            ReleasePinned(record);
        }
    }
}

void OverlordAttackEvents::ReleasePinned(PinnedVfx& record) {
    // Makes repeated release harmless: a later call cannot overwrite a local pose that was changed
    // since.
    if (!record.pinned) return;
    record.pinned = false;
    if (!record.transform) return;
    record.transform->SetLocalPosition(record.restLocalPosition);
    record.transform->SetLocalRotation(record.restLocalRotation);
}

// --- Lasers ---

void OverlordAttackEvents::OnOverlordLaserStart() {
    laserActive = true;
    // BeamStart is the event that arms sustained damage in MeleeAttackSkill, so damage timing
    // follows this animation event and not the laser visuals.
    if (EnemyBossSkillControl* bound = boss.Get()) bound->OnBossAnimationEvent(BossAnimEvent::BeamStart);
    for (ForwardLaserImpactRaycaster* laser : {rightLaser.Get(), leftLaser.Get()}) {
        if (laser == nullptr) continue;
        // Aimed before Play, so that the beam does not start out towards an old target.
        laser->SetTarget(BeamTarget());
        laser->Play();
    }
    BossCombatUtility::PlayAudio(laserStartClip);
}

void OverlordAttackEvents::OnOverlordLaserStop() {
    laserActive = false;
    if (EnemyBossSkillControl* bound = boss.Get()) bound->OnBossAnimationEvent(BossAnimEvent::BeamStop);
    for (ForwardLaserImpactRaycaster* laser : {rightLaser.Get(), leftLaser.Get()}) {
        if (laser != nullptr) laser->Stop();
    }
}

void OverlordAttackEvents::AimLasers() {
    for (ForwardLaserImpactRaycaster* laser : {rightLaser.Get(), leftLaser.Get()}) {
        if (laser != nullptr) laser->SetTarget(BeamTarget());
    }
}

// --- Black hole and pulse ---

void OverlordAttackEvents::OnOverlordBlackHoleHit() {
    RegisterAndPlay(blackHoleVfx.Get());
    BossCombatUtility::PlayAudio(blackHoleClip);
}

void OverlordAttackEvents::OnOverlordPulse() {
    // Particles already in the air live out their time while the pulse begins.
    if (engine::ParticleSystem* blackHole = blackHoleVfx.Get())
        blackHole->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmitting);
    if (engine::ParticleSystem* pulse = pulseBeamVfx.Get()) {
        // Captured once, before the first stretch; capturing again during a pulse would take the
        // stretched scale as the base and let it grow from pulse to pulse.
        if (!pulseBaseScaleCaptured) {
            pulseBaseScale = pulse->transform()->localScale();
            pulseBaseScaleCaptured = true;
        }
        RegisterAndPlay(pulse);
        pulseTracking = true;
        // Aims at once instead of leaving the first pose to the next LateUpdate.
        UpdatePulseBeam();
    }
    BossCombatUtility::PlayAudio(pulseClip);
}

void OverlordAttackEvents::UpdatePulseBeam() {
    engine::ParticleSystem* pulse = pulseBeamVfx.Get();
    if (pulse == nullptr || !pulseBaseScaleCaptured) {
        pulseTracking = false;
        return;
    }
    // Waits for the child particles too, as restoring the scale earlier would visibly resize those
    // still alive.
    if (!pulse->isPlaying() && !pulse->IsAlive(engine::ParticleChildren::Include)) {
        EndPulseTracking();
        return;
    }
    BossBeamUtility::AimStretched(pulse->transform(), BeamAxis::Up, BeamTarget(), pulseBeamAuthoredLength,
                                  pulseBaseScale);
}

void OverlordAttackEvents::EndPulseTracking() {
    pulseTracking = false;
    // Before the first pulse no scale has been captured, and writing the field would replace the
    // effect's own scale.
    if (!pulseBaseScaleCaptured) return;
    if (engine::ParticleSystem* pulse = pulseBeamVfx.Get()) pulse->transform()->SetLocalScale(pulseBaseScale);
}

}  // namespace game
