/*
 * Flies one pooled shot from Launch through repeated Tick calls to Release. Tick returning false
 * only reports the end; the caller then has to call Release, which makes the object ready for the
 * next Launch. The damage reservation is tracked in reservedEnemy_, apart from target_, so it can
 * be given up before the hit lands.
 */
#include "pets/combat/pet_projectile.h"

#include <cmath>

#include "core/combat/damage_info.h"
#include "enemies/base_enemy_control.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "pets/combat/pet_combat_runtime.h"
#include "run/gameplay_particle_speed.h"

namespace game {

namespace {

bool IsFinitePositive(float value) {
    return std::isfinite(value) && value > 0.f;
}

}  // namespace

void PetProjectile::Awake() {
    GameplayParticleSpeed::Register(colorParticleSystem.Get());
}

// A copied projectile's links must be redirected to its own components, or it would tint and clear
// those of its template.
void PetProjectile::OnCloned(const engine::CloneMap& clones) {
    colorParticleSystem.Remap(clones);
    trailRenderer.Remap(clones);
    colorSpriteRenderer.Remap(clones);
}

void PetProjectile::ReleaseTargetReservation() {
    // Emptying the reference makes a second call harmless, which matters because several exits
    // lead here.
    if (BaseEnemyControl* enemy = reservedEnemy_.Get()) enemy->ReleaseProjectileDamage(this);
    reservedEnemy_ = {};
}

void PetProjectile::Launch(engine::Vector3 position, BaseEnemyControl* enemy, float attack, float moveSpeed,
                           float lifetime, engine::Vector4 color) {
    // Any earlier reservation goes first, as reservedEnemy_ is about to be overwritten.
    ReleaseTargetReservation();
    if (!IsFinitePositive(attack) || !IsFinitePositive(moveSpeed) || !IsFinitePositive(lifetime) ||
        enemy == nullptr) {
        Release();
        return;
    }
    transform()->SetPosition(position);
    target_ = enemy;
    launchPosition_ = position;
    targetLifetime_ = enemy->PetLifetimeVersion;
    targetTransform_ = enemy->transform();
    reservedEnemy_ = enemy;
    attack_ = attack;
    moveSpeed_ = moveSpeed;
    remainingLifetime_ = lifetime;
    enemy->ReserveProjectileDamage(this, attack);
    if (engine::ParticleSystem* particles = colorParticleSystem.Get()) particles->startColor = color;
    if (engine::SpriteRenderer* sprite = colorSpriteRenderer.Get()) sprite->SetColor(color);
    gameObject()->SetActive(true);
}

bool PetProjectile::Tick(float deltaTime) {
    BaseEnemyControl* enemy = target_.Get();
    const engine::Transform* aimedAt = targetTransform_.Get();
    if (enemy == nullptr || aimedAt == nullptr || !enemy->isActiveAndEnabled() || !enemy->IsActiveState() ||
        enemy->PetLifetimeVersion != targetLifetime_)
        return false;
    // An unusable time step keeps the shot in flight without ageing it, but a lost target has
    // already ended it above.
    if (!IsFinitePositive(deltaTime)) return true;
    remainingLifetime_ -= deltaTime;
    if (remainingLifetime_ <= 0.f) return false;
    const engine::Vector3 aim = aimedAt->position() + engine::Vector3(0.f, kAimHeight, 0.f);
    engine::Transform* self = transform();
    const engine::Vector3 moved =
        engine::VectorMath::MoveTowards(self->position(), aim, moveSpeed_ * deltaTime);
    self->SetPosition(moved);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->AddPosition(moved);
    const engine::Vector3 left = aim - moved;
    // The limit 0.01 is squared, so a shot within 0.1 units of the aim point hits. At speed 10 and
    // 0.02 s a step covers 0.2, and MoveTowards stops at the point rather than passing it.
    if (engine::VectorMath::Dot(left, left) > kHitDistanceSquared) return true;
    ReleaseTargetReservation();
    DamageInfo hit;
    hit.Damage = attack_;
    hit.AttackerPosition = launchPosition_;
    hit.Source = DamageSource::Pet;
    // Counted before the damage is dealt, since TakeDamage may set off further events; the full
    // attack counts, whatever health was left.
    PetCombatRuntime::CountHit(attack_);
    enemy->TakeDamage(hit);
    return false;
}

void PetProjectile::Release() {
    ReleaseTargetReservation();
    target_ = {};
    targetTransform_ = {};
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    if (engine::ParticleSystem* particles = colorParticleSystem.Get()) particles->Clear();
    gameObject()->SetActive(false);
}

void PetProjectile::OnDisable() {
    ReleaseTargetReservation();
    target_ = {};
    targetTransform_ = {};
}

void PetProjectile::OnDestroy() {
    ReleaseTargetReservation();
}

}  // namespace game
