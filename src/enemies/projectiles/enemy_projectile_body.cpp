/*
 * Provides the parts a shot's flight is built on: collider and particle setup, the run-state gate
 * for each frame, contact checks and the basic hit. SetUpParts has to run first, since the other
 * helpers work on the parts it finds and skip a missing collider. Contacts arrive through the
 * collider's event and go to the subclass's OnCollisionEntered, which may end the flight while a
 * check is still running. The checks therefore report whether the flight has ended, and callers
 * must stop when it has.
 */
#include "enemies/projectiles/enemy_projectile_body.h"

#include "core/multicast_delegate.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

using ContactHandler = MulticastDelegate<CustomCylinderCollider*>::Handler;

}  // namespace

// Defined here, where the collider and particle types that the header only forward-declares are
// complete.
EnemyProjectileBody::~EnemyProjectileBody() = default;

bool EnemyProjectileBody::IsCombatRunning() {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return true;
    // Stricter than ReadRunGate: in Loop with a multiplier of 0 the gate still answers Fly, while
    // this returns false.
    return manager->CurrentState() == GameplayState::Loop && !manager->IsPlayerDeathSequenceRunning() &&
           manager->TimeMulti() > 0;
}

float EnemyProjectileBody::GameplayStep() {
    // A frame of 0.02 seconds at multiplier 0.5 gives a step of 0.01, so shots slow down with the
    // run.
    return engine::Time::deltaTime() * GameplayManager::CurrentTimeMulti();
}

EnemyProjectileBody::RunGate EnemyProjectileBody::ReadRunGate() {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return RunGate::Fly;
    const GameplayState state = manager->CurrentState();
    // Tested before the state, so a death sequence ends flights even in Loop or during a pause.
    if (manager->IsPlayerDeathSequenceRunning()) return RunGate::End;
    if (state == GameplayState::Loop) return RunGate::Fly;
    if (state == GameplayState::Pause || state == GameplayState::Reviving) return RunGate::Freeze;
    return RunGate::End;
}

void EnemyProjectileBody::SetUpParts(bool colliderOn) {
    CustomCylinderCollider* collider = gameObject()->GetComponent<CustomCylinderCollider>();
    if (collider == nullptr) collider = gameObject()->AddComponent<CustomCylinderCollider>();
    cylinderCollider = collider;
    if (collider != nullptr) {
        ConfigureCollider(DefaultColliderRadius, DefaultColliderHeight);
        // The handler is bound to this object, so OnDestroy must remove it with the same binding.
        collider->CollisionEntered +=
            ContactHandler::Bind<&EnemyProjectileBody::HandleCollisionEntered>(this);
    }
    SetColliderOn(colliderOn);

    particleSystems.clear();
    for (engine::ParticleSystem* system :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystems.emplace_back(system);
        GameplayParticleSpeed::Register(system);
    }
    StopParticles();
}

void EnemyProjectileBody::OnDestroy() {
    // The collider may already be gone when the object is torn down; then there is nothing to
    // unsubscribe from.
    if (CustomCylinderCollider* collider = cylinderCollider.Get())
        collider->CollisionEntered -=
            ContactHandler::Bind<&EnemyProjectileBody::HandleCollisionEntered>(this);
}

void EnemyProjectileBody::ConfigureCollider(float radius, float height) {
    if (CustomCylinderCollider* collider = cylinderCollider.Get())
        collider->Configure(radius, height, CustomCollisionLayer::EnemyProjectile,
                            CustomCollisionLayer::Player);
}

void EnemyProjectileBody::SetColliderOn(bool on) {
    if (CustomCylinderCollider* collider = cylinderCollider.Get()) collider->SetEnabled(on);
}

bool EnemyProjectileBody::IsColliderOn() const {
    const CustomCylinderCollider* collider = cylinderCollider.Get();
    return collider != nullptr && collider->enabled();
}

void EnemyProjectileBody::StopParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems)
        if (system)
            system->Stop(engine::ParticleChildren::Include,
                         engine::ParticleStopBehavior::StopEmittingAndClear);
}

void EnemyProjectileBody::RestartParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (!system) continue;
        // Clearing first keeps particles left from an earlier flight from showing up in the new
        // one.
        system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play(engine::ParticleChildren::Include);
    }
}

bool EnemyProjectileBody::BeginFrame(bool usesContact) {
    if (!isActive) return false;
    switch (ReadRunGate()) {
        case RunGate::Fly:
            break;
        case RunGate::Freeze:
            // Keeps a frozen shot from touching the hero. The flight stays active, and the code
            // below switches the collider on again once the run continues.
            SetColliderOn(false);
            return false;
        case RunGate::End:
            EndFlight();
            return false;
    }
    if (usesContact && !IsColliderOn()) {
        SetColliderOn(true);
        // The hero may already stand inside the shot when the collider returns; if that contact
        // ends the flight, the frame must not move it.
        if (CheckOverlapsNow()) return false;
    }
    return isActive;
}

bool EnemyProjectileBody::CheckOverlapsNow() {
    CustomCylinderCollider* collider = cylinderCollider.Get();
    if (collider == nullptr || !collider->enabled()) return false;
    CustomCollisionManager::Instance()->CheckOverlapsImmediately(collider);
    // The contact handler runs inside the check and ends the flight by clearing isActive, so the
    // flag tells the outcome.
    return !isActive;
}

bool EnemyProjectileBody::CheckSweptFrom(engine::Vector3 previousCenter) {
    CustomCylinderCollider* collider = cylinderCollider.Get();
    if (collider == nullptr || !collider->enabled()) return false;
    const bool invalidated = CustomCollisionManager::Instance()->CheckSweptOverlaps(collider, previousCenter);
    // Either sign is enough to stop: the manager's own result, or a contact handler that ended the
    // flight.
    return invalidated || !isActive;
}

engine::Vector3 EnemyProjectileBody::CurrentCenter() const {
    const CustomCylinderCollider* collider = cylinderCollider.Get();
    return collider != nullptr ? collider->WorldCenter() : transform()->position();
}

void EnemyProjectileBody::FaceAlong(engine::Vector3 unitDirection) {
    // Turns the object only; direction, which drives the movement, is set separately by the
    // caller.
    transform()->SetRotation(engine::VectorMath::LookRotation(unitDirection, engine::VectorMath::Up));
}

DamageInfo EnemyProjectileBody::BaseHit() const {
    DamageInfo hit;
    hit.Damage = damage;
    hit.AttackerPosition = attackerPosition;
    hit.Source = DamageSource::EnemyAttack;
    return hit;
}

void EnemyProjectileBody::HitHero(PlayerControl& hero, const DamageInfo& hit) {
    // Makes no check of its own: whether the shot is flying and the hit is allowed must be settled
    // by the caller.
    hero.TakeDamage(hit);
}

}  // namespace game
