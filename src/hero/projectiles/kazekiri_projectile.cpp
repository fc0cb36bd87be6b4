/*
 * Flies a pooled projectile straight ahead, damages the enemies its cylinder collider meets, and
 * returns it to the pool once its target count or range is used up. Awake caches the art's parts
 * and their base sizes; each Init restores them, loads the flight and tests for overlaps at the
 * start point. Update then moves and sweeps, and hits come back through OnCollisionEntered, which
 * may end the flight before Init or Update has finished. isActive_ and flightVersion_ tell the
 * code after such a call whether its flight still runs.
 */
#include "hero/projectiles/kazekiri_projectile.h"

#include <algorithm>
#include <utility>

#include "config/hero_database.h"
#include "core/pool/pool_holder.h"
#include "core/vibration/vibration_service.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "hero/projectiles/projectile_mover.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// Hero projectiles hit nothing once the run has ended (or before it began): without this, arrows still
// in flight at a loss would kill after EndGame. Without a run manager they always fly.
bool RunKeepsProjectilesFlying() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (!manager) return true;
    const GameplayState state = manager->CurrentState();
    // Pause and Reviving count as flying, so arrows already in the air survive the interruption
    // instead of going back to the pool.
    return state == GameplayState::Loop || state == GameplayState::Pause || state == GameplayState::Reviving;
}

bool IsRunPaused() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    return manager && manager->IsGameplayPaused();
}

template <class T>
void CollectInChildren(const engine::GameObject& object, std::vector<engine::Ref<T>>& into) {
    for (T* found : object.GetComponentsInChildren<T>(true)) into.emplace_back(found);
}

}  // namespace

KazekiriProjectile::~KazekiriProjectile() = default;

void KazekiriProjectile::Awake() {
    // Must come first: Neutralise walks the lists and trail widths that are filled here.
    CacheParts();
    Neutralise();
}

// Meant to run once per object. The scales and widths read here are the base for every later
// flight, so reading them again after ApplyVisualScale would make the scaling compound.
void KazekiriProjectile::CacheParts() {
    engine::Transform* self = transform();
    baseLocalScale_ = self->localScale();
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        childTransforms_.emplace_back(child);
        childBaseScales_.push_back(child->localScale());
    }

    CustomCylinderCollider* collider = gameObject()->GetComponent<CustomCylinderCollider>();
    if (collider == nullptr) {
        // Only a collider added here gets the default size and layers; one that the template
        // carries keeps its own settings.
        collider = gameObject()->AddComponent<CustomCylinderCollider>();
        if (collider != nullptr)
            collider->Configure(DefaultColliderRadius, DefaultColliderHeight,
                                CustomCollisionLayer::PlayerProjectile, CustomCollisionLayer::Enemy);
    }
    cylinderCollider_ = collider;
    if (collider != nullptr)
        collider->CollisionEntered += MulticastDelegate<CustomCylinderCollider*>::Handler::Bind<
            &KazekiriProjectile::OnCollisionEntered>(this);

    CollectInChildren(*gameObject(), moverComponents_);
    CollectInChildren(*gameObject(), physicsBodies_);
    CollectInChildren(*gameObject(), physicsColliders_);
    CollectInChildren(*gameObject(), trails_);
    for (const engine::Ref<engine::TrailRenderer>& trail : trails_)
        trailBaseWidths_.push_back(trail ? trail->widthMultiplier : 1.0f);
    CollectInChildren(*gameObject(), particleSystems_);
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems_)
        GameplayParticleSpeed::Register(system.Get());
}

// Stops the art's own movers, bodies and colliders from acting, since Update alone moves the
// projectile and the cylinder collider finds the hits.
void KazekiriProjectile::Neutralise() {
    for (const engine::Ref<ProjectileMover>& mover : moverComponents_)
        if (mover) mover->SetEnabled(false);
    for (const engine::Ref<engine::Rigidbody>& body : physicsBodies_) {
        if (!body) continue;
        body->velocity = engine::Vector3{0.0f};
        body->angularVelocity = engine::Vector3{0.0f};
        body->isKinematic = true;
    }
    for (const engine::Ref<engine::Collider>& collider : physicsColliders_)
        if (collider) collider->SetEnabled(false);
    for (size_t i = 0; i < trails_.size(); ++i) {
        if (!trails_[i]) continue;
        trails_[i]->Clear();
        trails_[i]->widthMultiplier = trailBaseWidths_[i];
    }
    ResetChildren();
}

void KazekiriProjectile::ResetChildren() {
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        child->SetLocalPosition(engine::Vector3{0.0f});
        child->SetLocalRotation(engine::IdentityRotation());
        // Scales are matched by child index, so the child order must stay as it was in CacheParts.
        // A child added later has no stored scale and gets 1.
        const auto index = static_cast<size_t>(i);
        child->SetLocalScale(index < childBaseScales_.size() ? childBaseScales_[index]
                                                             : engine::Vector3{1.0f});
    }
}

// Multiplies the cached base, not the current value: a base of 0.5 at scale 2 gives 1 on every
// flight. The root's own scale is left alone.
void KazekiriProjectile::ApplyVisualScale(float scale) {
    for (size_t i = 0; i < childTransforms_.size(); ++i)
        if (childTransforms_[i]) childTransforms_[i]->SetLocalScale(childBaseScales_[i] * scale);
    for (size_t i = 0; i < trails_.size(); ++i)
        if (trails_[i]) trails_[i]->widthMultiplier = trailBaseWidths_[i] * scale;
}

void KazekiriProjectile::RestartParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems_) {
        if (!system || !system->gameObject()->activeInHierarchy()) continue;
        // Nested systems have their own entries in the list, so leaving the children out restarts
        // each one once.
        system->Clear(engine::ParticleChildren::Exclude);
        system->Play(engine::ParticleChildren::Exclude);
    }
}

void KazekiriProjectile::Init(Flight flight) {
    Neutralise();
    transform()->SetLocalScale(baseLocalScale_);
    // Also takes a scale that is not a number as the smallest.
    ApplyVisualScale(flight.visualScale > 0.01f ? flight.visualScale : 0.01f);

    // Gives back an earlier flight's hold while reservedTarget_ still names its target.
    ReleaseReservation();
    // An OnCollisionEntered still running for the previous flight sees the changed number and
    // leaves the new flight's fields alone.
    ++flightVersion_;
    speed_ = flight.speed;
    hit_ = DamageInfo{};
    hit_.Damage = flight.damage;
    hit_.KnockbackDistance = flight.knockbackDistance;
    hit_.AttackerPosition = flight.attackerPosition;
    hit_.IsCritical = flight.isCritical;
    hit_.Source = flight.damageSource;
    maxRange_ = flight.maxRange;
    // Zero and negative counts become 1, so such a flight ends at its first hit.
    maxTargets_ = flight.maxTargets < 2 ? 1 : flight.maxTargets;
    poolKey_.assign(flight.poolKey.empty() ? PoolKey : flight.poolKey);
    assignedTarget_ = flight.assignedTarget;
    hitCallback_ = std::move(flight.hitCallback);
    canHitTarget_ = std::move(flight.canHitTarget);
    returnOnRejectedEnemy_ = flight.returnOnRejectedEnemy;
    feedbackConfig_ = flight.feedbackConfig;
    hitCount_ = 0;
    hitEnemies_.clear();
    // Room for every enemy it may hit, so a flight through a crowd allocates nothing once the pooled
    // projectile has flown through one that large.
    if (const engine::Ref<EnemiesController> registry = EnemiesController::Instance())
        hitEnemies_.reserve(static_cast<size_t>(std::min(maxTargets_, registry->RegisteredCount())));

    // Tells the target how much damage is on its way. The hold is filed under this projectile and
    // lasts until the hit, the return, a disable, the destruction or the next Init.
    if (BaseEnemyControl* target = assignedTarget_.Get(); target != nullptr && target->IsActiveState()) {
        reservedTarget_ = target;
        reservedDamage_ = hit_.Damage;
        target->ReserveProjectileDamage(this, hit_.Damage);
    }

    // The range is measured from here, so the caller has to place the object before calling Init.
    startPosition_ = transform()->position();
    // A direction shorter than about 0.00001 gives no usable heading; the projectile then flies
    // along the rotation it already has.
    if (glm::dot(flight.direction, flight.direction) >= 1e-10f)
        transform()->SetRotation(engine::VectorMath::LookRotation(flight.direction));
    RestartParticles();

    // Set before the overlap test, because OnCollisionEntered ignores an inactive projectile. That
    // test may already end the flight, so code added after it must check isActive_ again.
    isActive_ = true;
    if (CustomCylinderCollider* collider = cylinderCollider_.Get())
        CustomCollisionManager::Instance()->CheckOverlapsImmediately(collider);
}

void KazekiriProjectile::Update() {
    if (!isActive_) return;
    if (!RunKeepsProjectilesFlying()) {
        ReturnToPool();
        return;
    }
    // A pause holds the arrow where it is and keeps its flight, unlike the state check above,
    // which ends it.
    if (IsRunPaused()) return;

    engine::Transform* self = transform();
    CustomCylinderCollider* collider = cylinderCollider_.Get();
    // Taken before the move so that the sweep covers the whole step: at speed 20 and a frame of
    // 0.05 s the arrow jumps 1 unit and could otherwise skip a thin enemy.
    const engine::Vector3 previousCenter = collider != nullptr ? collider->WorldCenter() : self->position();
    const float step = speed_ * GameplayManager::CurrentTimeMulti() * engine::Time::deltaTime();
    self->SetPosition(self->position() + self->rotation() * engine::VectorMath::Forward * step);

    if (collider != nullptr &&
        CustomCollisionManager::Instance()->CheckSweptOverlaps(collider, previousCenter))
        return;
    if (!isActive_) return;
    // Tested after the sweep, so enemies within the last step can still be hit even when that step
    // goes past maxRange_.
    if (glm::distance(startPosition_, self->position()) >= maxRange_) ReturnToPool();
}

void KazekiriProjectile::OnCollisionEntered(CustomCylinderCollider* other) {
    if (!isActive_) return;
    if (!RunKeepsProjectilesFlying()) {
        ReturnToPool();
        return;
    }
    BaseEnemyControl* enemy = other != nullptr ? other->EnemyOwner() : nullptr;
    if (enemy == nullptr || !enemy->IsActiveState()) return;
    // A target that died keeps filtering while its object exists; a destroyed one no longer does.
    if (assignedTarget_ && assignedTarget_.Get() != enemy) return;
    // A rejected enemy is not recorded in hitEnemies_, so a later contact asks the filter again.
    if (canHitTarget_ && !canHitTarget_(enemy)) {
        if (returnOnRejectedEnemy_) ReturnToPool();
        return;
    }
    // The list is kept sorted, so one binary search both finds a repeat and gives the place to
    // insert. An enemy is thereby damaged at most once per flight.
    const auto place = std::lower_bound(hitEnemies_.begin(), hitEnemies_.end(), enemy);
    if (place != hitEnemies_.end() && *place == enemy) return;
    hitEnemies_.insert(place, enemy);

    const uint32_t flight = flightVersion_;
    // Released before the damage lands, so the target does not still count it as pending while
    // TakeDamage runs.
    ReleaseReservation();
    enemy->TakeDamage(hit_);
    if (hit_.Damage > 0) PlayHitFeedback();
    if (hitCallback_) {
        // The callback may end this flight (which clears it) or start the next one: call a moved-out copy.
        HitCallback callback = std::move(hitCallback_);
        callback(enemy, transform()->position());
        if (flight != flightVersion_ || !isActive_) return;
        // Put back only while the same flight goes on, so a piercing arrow can report its next hit
        // too.
        hitCallback_ = std::move(callback);
    }
    // Needed for hits without a callback as well, since TakeDamage may itself lead to the end of
    // this flight.
    if (flight != flightVersion_ || !isActive_) return;
    // With maxTargets_ at 3, the third enemy brings the count to 3 and ends the flight.
    if (++hitCount_ >= maxTargets_) ReturnToPool();
}

void KazekiriProjectile::PlayHitFeedback() const {
    // The camera shake of a hit (ProjectileHitShakeValue and Duration) joins the haptic once the arena
    // has a camera.
    VibrationService::Haptic(feedbackConfig_ != nullptr ? feedbackConfig_->ProjectileHitHapticType()
                                                        : DefaultHitHaptic);
}

// A repeated call finds no target and does nothing, so every way out of a flight can call it
// without checking first.
void KazekiriProjectile::ReleaseReservation() {
    if (BaseEnemyControl* target = reservedTarget_.Get()) target->ReleaseProjectileDamage(this);
    reservedTarget_ = nullptr;
    reservedDamage_ = 0;
}

void KazekiriProjectile::ReturnToPool() {
    if (!isActive_) return;
    ReleaseReservation();
    // Cleared before the hand-over, so a nested call during Release stops at the check above.
    isActive_ = false;
    ResetChildren();
    if (const engine::Ref<PoolHolder> pool = PoolHolder::Instance())
        pool->Release(this, poolKey_);
    else
        gameObject()->SetActive(false);
}

// Also covers a deactivation that did not go through ReturnToPool. Dropping the callbacks here
// frees whatever they captured while the object lies idle.
void KazekiriProjectile::OnDisable() {
    ReleaseReservation();
    isActive_ = false;
    hitCount_ = 0;
    hitEnemies_.clear();
    assignedTarget_ = nullptr;
    hit_.IsCritical = false;
    canHitTarget_ = nullptr;
    hitCallback_ = nullptr;
    feedbackConfig_ = nullptr;
    returnOnRejectedEnemy_ = false;
    hit_.Source = DamageSource::Unknown;
    for (const engine::Ref<engine::TrailRenderer>& trail : trails_)
        if (trail) trail->Clear();
    ResetChildren();
}

void KazekiriProjectile::OnDestroy() {
    ReleaseReservation();
    // The handler is bound to the bare this, so a collider that outlives this component would
    // otherwise call into a destroyed object.
    if (CustomCylinderCollider* collider = cylinderCollider_.Get())
        collider->CollisionEntered -= MulticastDelegate<CustomCylinderCollider*>::Handler::Bind<
            &KazekiriProjectile::OnCollisionEntered>(this);
}

}  // namespace game
