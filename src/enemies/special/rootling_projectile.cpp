/*
 * Flies a single ground shot from launch to its destruction. Awake prepares the collider and
 * particles, Initialize starts the flight, and Update moves the shot by run time while checking
 * the path it crossed. Contacts come back through OnCollisionEntered, which hurts the hero and
 * ends the shot. The isActive flag ties these together: it is set only by Initialize, cleared only
 * by Expire, and tested after collision checks because those can end the shot midway.
 */
#include "enemies/special/rootling_projectile.h"

#include <algorithm>

#include "core/combat/damage_info.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

using CollisionHandler = MulticastDelegate<CustomCylinderCollider*>::Handler;

// Combat runs: no run manager, or Loop with no death sequence and a multiplier above 0.
bool IsCombatRunning(const GameplayManager* manager) {
    return manager == nullptr || (manager->CurrentState() == GameplayState::Loop &&
                                  !manager->IsPlayerDeathSequenceRunning() && manager->TimeMulti() > 0);
}

}  // namespace

void RootlingProjectile::Awake() {
    CustomCylinderCollider* collider = gameObject()->GetComponent<CustomCylinderCollider>();
    // A template without a collider still gets one; the default size set below lasts until
    // Initialize gives the real one.
    if (collider == nullptr) collider = gameObject()->AddComponent<CustomCylinderCollider>();
    if (collider != nullptr) {
        collider->Configure(DefaultColliderRadius, DefaultColliderHeight,
                            CustomCollisionLayer::EnemyProjectile, CustomCollisionLayer::Player);
        collider->CollisionEntered += CollisionHandler::Bind<&RootlingProjectile::OnCollisionEntered>(this);
    }
    cylinderCollider = collider;
    for (engine::ParticleSystem* system :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystems.emplace_back(system);
        GameplayParticleSpeed::Register(system);
        // Kept silent and empty until RestartParticles runs at launch.
        system->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
}

void RootlingProjectile::OnDestroy() {
    // Unsubscribes with the same bound handler, so the collider can't call into a destroyed shot.
    if (CustomCylinderCollider* collider = cylinderCollider.Get())
        collider->CollisionEntered -= CollisionHandler::Bind<&RootlingProjectile::OnCollisionEntered>(this);
}

void RootlingProjectile::Initialize(engine::Vector3 launchDirection, float launchDamage,
                                    engine::Vector3 launchAttackerPosition, float launchSpeed,
                                    float launchLifetime, float /*launchMaxRange*/, float colliderRadius,
                                    float colliderHeight) {
    engine::Vector3 flat(launchDirection.x, 0.0f, launchDirection.z);
    // Compares squared length, so a flat part shorter than 0.01 counts as no direction. A launch
    // along (0.005, 3, 0) gives 0.000025 and takes the shot's own facing instead.
    if (glm::dot(flat, flat) < 0.0001f) {
        const engine::Vector3 forward = transform()->rotation() * engine::VectorMath::Forward;
        flat = engine::Vector3(forward.x, 0.0f, forward.z);
    }
    // The facing may itself point straight up or down; world forward then avoids normalizing a
    // zero vector.
    direction = glm::dot(flat, flat) > 1e-10f ? glm::normalize(flat) : engine::VectorMath::Forward;
    transform()->SetRotation(engine::VectorMath::LookRotation(direction, engine::VectorMath::Up));
    damage = launchDamage > 0 ? launchDamage : 0.0f;
    // The floors keep a zero or negative lifetime or speed from making a shot that ends at once or
    // never moves.
    lifetime = std::max(launchLifetime, 0.1f);
    speed = std::max(launchSpeed, 0.1f);
    attackerPosition = launchAttackerPosition;
    elapsed = 0;
    isActive = true;
    CustomCylinderCollider* collider = cylinderCollider.Get();
    if (collider != nullptr) {
        collider->collisionEnabled = true;
        collider->Configure(colliderRadius, colliderHeight, CustomCollisionLayer::EnemyProjectile,
                            CustomCollisionLayer::Player);
    }
    RestartParticles();
    // Comes last because a hero already in reach may be hit right here, which needs the damage,
    // the active flag and the collider all set.
    if (collider != nullptr) CustomCollisionManager::Instance()->CheckOverlapsImmediately(collider);
}

void RootlingProjectile::Update() {
    if (!isActive) return;
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (manager &&
        (manager->IsPlayerDeathSequenceRunning() || manager->CurrentState() != GameplayState::Loop)) {
        const GameplayState state = manager->CurrentState();
        // Pause and revival hold the shot in place, but a death sequence removes it even during
        // those states.
        const bool frozen = !manager->IsPlayerDeathSequenceRunning() &&
                            (state == GameplayState::Pause || state == GameplayState::Reviving);
        if (!frozen) {
            Expire();
            return;
        }
        // Returning before elapsed grows means frozen time doesn't use up the lifetime.
        if (CustomCylinderCollider* collider = cylinderCollider.Get()) collider->collisionEnabled = false;
        return;
    }
    CustomCylinderCollider* collider = cylinderCollider.Get();
    if (collider != nullptr && !collider->collisionEnabled) {
        // First update after a freeze: the collider comes back on and is checked where it stands,
        // before the shot moves. A hit here ends the shot, hence the test that follows.
        collider->collisionEnabled = true;
        CustomCollisionManager::Instance()->CheckOverlapsImmediately(collider);
        if (!isActive) return;
    }
    // The same scaled step drives movement and age, so slow motion doesn't change the range: speed
    // 6 and lifetime 2 cover about 12 units at a multiplier of 1 or 0.5.
    const float step = GameplayManager::CurrentTimeMulti() * engine::Time::deltaTime();
    engine::Transform* self = transform();
    // Read before the move, so the sweep below covers the whole path and a fast shot can't skip
    // over a hero between frames.
    const engine::Vector3 previousCenter = collider != nullptr ? collider->WorldCenter() : self->position();
    self->SetPosition(self->position() + direction * (speed * step));
    elapsed += step;
    if (collider != nullptr &&
        CustomCollisionManager::Instance()->CheckSweptOverlaps(collider, previousCenter))
        return;
    if (isActive && elapsed >= lifetime) Expire();
}

void RootlingProjectile::OnCollisionEntered(CustomCylinderCollider* other) {
    // A contact while combat is stopped, for instance at a time multiplier of 0, neither hurts nor
    // uses up the shot.
    if (!isActive || !IsCombatRunning(GameplayManager::Instance().Get())) return;
    PlayerControl* hero = other != nullptr ? other->PlayerOwner() : nullptr;
    if (hero == nullptr) return;
    DamageInfo info;
    info.Damage = damage;
    info.AttackerPosition = attackerPosition;
    info.Source = DamageSource::EnemyAttack;
    hero->TakeDamage(info);
    Expire();
}

void RootlingProjectile::RestartParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (!system) continue;
        system->Stop(engine::ParticleChildren::Exclude, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play(engine::ParticleChildren::Exclude);
    }
}

void RootlingProjectile::Expire() {
    // Makes a second call harmless, so the object is destroyed once whether a hit or the lifetime
    // ends it.
    if (!isActive) return;
    isActive = false;
    if (CustomCylinderCollider* collider = cylinderCollider.Get()) collider->collisionEnabled = false;
    engine::Destroy(gameObject());
}

}  // namespace game
