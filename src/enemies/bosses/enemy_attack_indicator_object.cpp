/*
 * Runs a ground marker made of two particle zones and keeps a shared list of the enabled markers.
 * SetUp writes size and particle lifetime, Play lays the marker on the ground and restarts the
 * zones, and LateUpdate repeats the alignment while a zone plays. SetUp belongs before Play, since
 * the lifetime is a start value for new particles. Either zone may be missing.
 */
#include "enemies/bosses/enemy_attack_indicator_object.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/platform/static_resets.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// The list holds plain pointers and owns nothing; OnEnable and OnDisable keep it valid.
std::vector<const EnemyAttackIndicatorObject*>& LiveIndicators() {
    static std::vector<const EnemyAttackIndicatorObject*> indicators;
    return indicators;
}

const engine::StaticResetRegistration kEnemyAttackIndicatorObjectReset{"EnemyAttackIndicatorObject",
                                                                       [] { LiveIndicators().clear(); }};

}  // namespace

// This is the list itself, not a copy, so enabling or disabling a marker while looping over it
// invalidates the loop.
const std::vector<const EnemyAttackIndicatorObject*>& EnemyAttackIndicatorObject::live() {
    return LiveIndicators();
}

void EnemyAttackIndicatorObject::OnEnable() {
    LiveIndicators().push_back(this);
}

void EnemyAttackIndicatorObject::OnDisable() {
    // Removing by value keeps the order of the rest and does nothing if a static reset has already
    // emptied the list.
    std::erase(LiveIndicators(), this);
}

bool EnemyAttackIndicatorObject::IsShowing() const {
    for (const engine::ParticleSystem* zone : {OuterZone.Get(), InnerTimingZone.Get()}) {
        // The particle count keeps a zone showing after Stop(false), until its last particle dies.
        if (zone != nullptr && (zone->isPlaying() || zone->particleCount() > 0)) return true;
    }
    return false;
}

float EnemyAttackIndicatorObject::TimingProgress() const {
    const engine::ParticleSystem* zone = InnerTimingZone.Get();
    // With no timing zone or no positive lifetime the wind-up counts as finished, which also
    // avoids dividing by zero. Otherwise 0.5 seconds into a lifetime of 2 gives 0.25.
    if (zone == nullptr || !(zone->startLifetime > 0)) return 1.0f;
    return std::clamp(zone->time() / zone->startLifetime, 0.0f, 1.0f);
}

void EnemyAttackIndicatorObject::Awake() {
    cachedTransform = transform();
    for (engine::ObjectLink<engine::Transform>& point : groundProbePoints) {
        // Only links still empty are looked up by path; a target already set is kept.
        if (!point && point.path()) point.SetTarget(cachedTransform->Find(*point.path()));
    }
    GameplayParticleSpeed::Register(OuterZone.Get());
    GameplayParticleSpeed::Register(InnerTimingZone.Get());
}

void EnemyAttackIndicatorObject::OnCloned(const engine::CloneMap& clones) {
    OuterZone.Remap(clones);
    InnerTimingZone.Remap(clones);
    for (engine::ObjectLink<engine::Transform>& point : groundProbePoints) point.Remap(clones);
}

void EnemyAttackIndicatorObject::LateUpdate() {
    const bool playing =
        (OuterZone && OuterZone->isPlaying()) || (InnerTimingZone && InnerTimingZone->isPlaying());
    if (playing) AlignToGround();
}

void EnemyAttackIndicatorObject::SetUp(float duration, engine::Vector3 size) {
    SetSize(size);
    SetUp(duration);
}

void EnemyAttackIndicatorObject::SetUp(float duration) {
    const float lifetime = std::max(duration, 0.0f);
    if (OuterZone) OuterZone->startLifetime = lifetime;
    if (InnerTimingZone) InnerTimingZone->startLifetime = lifetime;
}

void EnemyAttackIndicatorObject::SetUp(engine::Vector3 size) {
    SetSize(size);
}

void EnemyAttackIndicatorObject::SetSizeZ(float z) {
    engine::Vector3 scale = transform()->localScale();
    scale.z = z;
    transform()->SetLocalScale(scale);
}

void EnemyAttackIndicatorObject::SetSize(engine::Vector3 size) {
    transform()->SetLocalScale(size);
}

void EnemyAttackIndicatorObject::Play() {
    AlignToGround();
    for (engine::ParticleSystem* zone : {OuterZone.Get(), InnerTimingZone.Get()}) {
        if (zone == nullptr) continue;
        // Particles left from an earlier telegraph would otherwise mix with the new ones.
        zone->Clear(engine::ParticleChildren::Include);
        zone->Play(engine::ParticleChildren::Include);
    }
}

void EnemyAttackIndicatorObject::Stop(bool force) {
    const auto behavior = force ? engine::ParticleStopBehavior::StopEmittingAndClear
                                : engine::ParticleStopBehavior::StopEmitting;
    for (engine::ParticleSystem* zone : {OuterZone.Get(), InnerTimingZone.Get()}) {
        if (zone != nullptr) zone->Stop(engine::ParticleChildren::Include, behavior);
    }
}

void EnemyAttackIndicatorObject::AlignToGround() {
    if (!alignToGround || groundLayers == 0) return;
    engine::Transform* node = cachedTransform != nullptr ? cachedTransform : transform();
    const engine::Vector3 p = node->position();
    engine::Vector3 offset(0.0f);
    int counted = 0;
    for (const engine::ObjectLink<engine::Transform>& point : groundProbePoints) {
        if (!point) continue;
        // Offsets are taken from the marker and averaged: points at x +1 and +3 move the probe by
        // +2. Empty links do not count.
        offset += point->position() - p;
        ++counted;
    }
    if (counted > 0) offset /= static_cast<float>(counted);
    // Starting higher lets the ray hit ground level with the marker. The raise is added to the
    // length too: at height 2, with 0.5 and 5, the ray runs from 2.5 down to -3.
    const float raise = std::max(groundProbeOffset, 0.0f);
    const engine::Vector3 origin = p + offset + engine::VectorMath::Up * raise;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, -engine::VectorMath::Up,
                                  std::max(groundProbeDistance, 0.0f) + raise, groundLayers, hit,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    // The yaw must be read before the rotation is replaced. Rebuilding from yaw alone drops the
    // old tilt, so slopes do not add up frame after frame. Only the height moves, even when the
    // probe was shifted sideways; a miss leaves the pose untouched.
    const float yaw = engine::VectorMath::EulerAngles(node->rotation()).y;
    node->SetPosition({p.x, hit.point.y, p.z});
    node->SetRotation(engine::VectorMath::FromToRotation(engine::VectorMath::Up, hit.normal) *
                      engine::VectorMath::Euler(0.0f, yaw, 0.0f));
}

}  // namespace game
