/*
 * Moves a shot in a straight level line until it touches the hero or its time runs out. Initialize
 * sets the flight up and must run before Update has anything to move; both a hit and the timeout
 * finish in EndFlight, which destroys the object.
 */
#include "enemies/unique/rootling_projectile.h"

#include <algorithm>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

void RootlingProjectile::Initialize(engine::Vector3 launchDirection, float launchDamage,
                                    engine::Vector3 launchAttackerPosition, float launchSpeed,
                                    float launchLifetime, float /*launchMaxRange*/, float colliderRadius,
                                    float colliderHeight) {
    engine::Vector3 flat(launchDirection.x, 0.0f, launchDirection.z);
    if (glm::dot(flat, flat) < 0.0001f) {
        const engine::Vector3 forward = transform()->rotation() * engine::VectorMath::Forward;
        flat = engine::Vector3(forward.x, 0.0f, forward.z);
    }
    // For example (3, 5, 4) is flattened to (3, 0, 4) and becomes (0.6, 0, 0.8), so speed alone
    // sets the pace.
    direction = glm::dot(flat, flat) > 1e-10f ? glm::normalize(flat) : engine::VectorMath::Forward;
    FaceAlong(direction);
    damage = launchDamage > 0 ? launchDamage : 0.0f;
    lifetime = std::max(launchLifetime, 0.1f);
    speed = std::max(launchSpeed, 0.1f);
    attackerPosition = launchAttackerPosition;
    elapsed = 0;
    isActive = true;
    SetColliderOn(true);
    ConfigureCollider(colliderRadius, colliderHeight);
    RestartParticles();
    // Must stay last: OnCollisionEntered ignores contacts while isActive is false, and a hit needs
    // the damage and attacker position set above.
    CheckOverlapsNow();
}

void RootlingProjectile::Update() {
    if (!BeginFrame(true)) return;
    const float step = GameplayStep();
    // Taken before the move so the whole path is tested: at speed 20 a step of 0.05 seconds covers
    // 1 unit, enough to jump past a thin target.
    const engine::Vector3 previousCenter = CurrentCenter();
    engine::Transform* self = transform();
    self->SetPosition(self->position() + direction * (speed * step));
    elapsed += step;
    if (CheckSweptFrom(previousCenter)) return;
    if (isActive && elapsed >= lifetime) EndFlight();
}

void RootlingProjectile::OnCollisionEntered(CustomCylinderCollider* other) {
    if (!isActive || !IsCombatRunning()) return;
    PlayerControl* hero = other != nullptr ? other->PlayerOwner() : nullptr;
    if (hero == nullptr) return;
    // A plain hit: a rootling shot carries no status.
    HitHero(*hero, BaseHit());
    EndFlight();
}

void RootlingProjectile::EndFlight() {
    if (!isActive) return;
    // Cleared first, so a further contact or timeout cannot end the flight twice.
    isActive = false;
    SetColliderOn(false);
    engine::Destroy(gameObject());
}

}  // namespace game
