/*
 * Flies one enemy shot from Initialize to Release. Initialize rewrites the flight state and checks
 * for contact at once; Update then moves the shot by its mode and looks for a hit. Hits, landings,
 * timeouts and EndFlight all finish in Release, which clears isActive. A move or a contact check
 * can end the flight in the middle of a frame, so Update tests for that before it goes on.
 */
#include "enemies/projectiles/enemy_bot_projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/enemy_config.h"
#include "core/pool/return_to_my_pool.h"
#include "core/sound/sound_manager.h"
#include "core/utils/gp_utitlities.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// Squared, so it stands for a length of 0.01; shorter vectors are treated as having no usable
// direction.
constexpr float kMinimumDirectionSquared = 0.0001f;
constexpr float kNormalizableLength = 0.00001f;

float LengthSquared(engine::Vector3 v) {
    return glm::dot(v, v);
}

// Turns from towards to by at most maxRadians (both unit vectors).
engine::Vector3 TurnTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // The rest of the turn fits in this step, so the result lands exactly on the target direction
    // and cannot swing past it.
    if (angle <= maxRadians || angle < 1e-6f) return to;
    engine::Vector3 axis = glm::cross(from, to);
    if (LengthSquared(axis) < 1e-12f) {
        // Opposite directions: turn about any axis across the flight.
        axis = glm::cross(from, engine::VectorMath::Up);
        // A vertical flight is parallel to Up, so that cross product is zero as well and Right
        // serves as the axis.
        if (LengthSquared(axis) < 1e-12f) axis = engine::VectorMath::Right;
    }
    return engine::VectorMath::AngleAxis(maxRadians * 180.0f / std::numbers::pi_v<float>,
                                         engine::VectorMath::Normalize(axis)) *
           from;
}

}  // namespace

void EnemyBotProjectile::Awake() {
    // The collider stays off until Initialize, so a resting shot touches nobody.
    SetUpParts(false);
}

void EnemyBotProjectile::OnEnable() {
    if (!isActive) SetColliderOn(false);
}

void EnemyBotProjectile::OnDisable() {
    // Also covers an object switched off in mid-flight without Release: later updates and contacts
    // see isActive false and do nothing.
    isActive = false;
    SetColliderOn(false);
    StopParticles();
}

void EnemyBotProjectile::PrepareForPool() {
    isActive = false;
    SetColliderOn(false);
    StopParticles();
}

void EnemyBotProjectile::Initialize(engine::Vector3 launchDirection, PlayerControl* target,
                                    engine::Vector3 lockedTarget, float launchDamage,
                                    engine::Vector3 launchAttackerPosition,
                                    const EnemyProjectileAttackDefinition& definition,
                                    const DamageInfo* payload) {
    // Place the object before this call: the start point, the arc time and the fallback direction
    // are read from its transform. A reused shot still holds its last flight's values, so a new
    // per-flight field must be reset here too.
    engine::Transform* self = transform();
    if (LengthSquared(launchDirection) < kMinimumDirectionSquared) {
        direction = self->rotation() * engine::VectorMath::Forward;
    } else {
        const float length = std::sqrt(LengthSquared(launchDirection));
        direction = length > kNormalizableLength ? launchDirection / length : engine::Vector3{0.0f};
    }
    FaceAlong(direction);

    launchTarget = target;
    lockedTargetPosition = lockedTarget;
    attackerPosition = launchAttackerPosition;
    shouldHome = definition.Homing;
    useCachedTargetPosition = definition.UseCachedTargetPosition;
    dealDamageOnReleaseInRadius = definition.DealDamageOnReleaseInRadius;
    // An arc needs a fixed end point, so UseParabolicArc without UseCachedTargetPosition is
    // ignored.
    useParabolicArc = definition.UseCachedTargetPosition && definition.UseParabolicArc;
    elapsed = 0;
    // Cleared first because SetStatusPayload ignores a None payload and would otherwise leave the
    // previous flight's effect in place.
    hasStatusPayload = false;
    statusPayload = {};
    if (payload != nullptr) SetStatusPayload(*payload);

    speed = std::max(definition.Speed, 0.1f);
    damage = launchDamage > 0 ? launchDamage : 0.0f;
    lifetime = std::max(definition.Lifetime, 0.1f);
    homingTurnRate = definition.HomingTurnRate > 0 ? definition.HomingTurnRate : 0.0f;
    releaseDamageRadius = std::max(definition.ReleaseDamageRadius, 0.01f);
    parabolicArcHeight = definition.ParabolicArcHeight > 0 ? definition.ParabolicArcHeight : 0.0f;

    startPosition = self->position();
    // Flight time comes from the horizontal distance alone: 6 units at speed 3 take 2 seconds. The
    // 0.001 floor keeps MoveLob's division valid when the target is straight above or below.
    arcDuration =
        useParabolicArc
            ? std::max(glm::length(engine::VectorMath::Flat(lockedTargetPosition - startPosition)) / speed,
                       0.001f)
            : 0.0f;

    // Must come before the overlap check, because OnCollisionEntered ignores contacts while the
    // shot is not flying. That check may hit the hero and release the shot before this method
    // returns.
    isActive = true;
    ConfigureCollider(definition.ColliderRadius, definition.ColliderHeight);
    // A splash shot keeps its collider off, so the overlap check below returns at once.
    SetColliderOn(!dealDamageOnReleaseInRadius);
    RestartParticles();
    CheckOverlapsNow();
}

void EnemyBotProjectile::SetStatusPayload(const DamageInfo& payload) {
    if (payload.StatusEffect == PlayerStatusEffectType::None) return;
    statusPayload = payload;
    hasStatusPayload = true;
}

void EnemyBotProjectile::Update() {
    if (!BeginFrame(!dealDamageOnReleaseInRadius)) return;

    const float dt = GameplayStep();
    const float stepLength = speed * dt;
    // Taken before the move so that the sweep covers the whole step; a fast shot could otherwise
    // jump over the hero between two frames.
    const engine::Vector3 previousCenter = CurrentCenter();

    if (useParabolicArc) {
        MoveLob(dt);
        // The shot has landed and been released, so the contact and lifetime checks below must not
        // run.
        if (!isActive) return;
    } else if (IsPointMode()) {
        MoveToPoint(stepLength);
        if (!isActive) return;
    } else if (shouldHome && launchTarget) {
        MoveHoming(stepLength);
    } else {
        // Also the path of a homing shot whose target is gone: it keeps its last direction.
        transform()->SetPosition(transform()->position() + direction * stepLength);
    }

    // MoveLob advances elapsed itself, since it derives the position from it; adding dt here would
    // count the frame twice.
    if (!useParabolicArc) elapsed += dt;
    if (!IsPointMode() && TryDirectHit()) return;
    if (CheckSweptFrom(previousCenter)) return;
    if (elapsed < lifetime) return;
    // A point shot that runs out of time still lands: Land puts it on the locked point, however
    // far it still had to go.
    if (IsPointMode()) {
        Land();
    } else if (!TryDirectHit()) {
        Release();
    }
}

void EnemyBotProjectile::MoveLob(float dt) {
    engine::Transform* self = transform();
    const float t = std::clamp((elapsed + dt) / arcDuration, 0.0f, 1.0f);
    // The position is computed from the start point, not added up frame by frame, so the lob ends
    // exactly on the target whatever the frame rate.
    engine::Vector3 next = startPosition + (lockedTargetPosition - startPosition) * t;
    // The added height is zero at both ends and peaks at parabolicArcHeight halfway: with height
    // 2, t = 0.25 adds 1.5 and t = 0.5 adds 2.
    next.y += 4.0f * parabolicArcHeight * t * (1.0f - t);
    const engine::Vector3 step = next - self->position();
    // A tiny step, such as when time stands still, gives no reliable direction, so the old facing
    // stays.
    if (LengthSquared(step) > kMinimumDirectionSquared) {
        direction = engine::VectorMath::Normalize(step);
        FaceAlong(direction);
    }
    self->SetPosition(next);
    elapsed += dt;
    if (t >= 1.0f) Land();
}

void EnemyBotProjectile::MoveToPoint(float stepLength) {
    engine::Transform* self = transform();
    const engine::Vector3 offset = lockedTargetPosition - self->position();
    const float distance = glm::length(offset);
    // Lands when the rest of the way fits in this step: 0.4 left with a step of 0.5 lands instead
    // of overshooting. The 0.001 floor also keeps a zero distance away from the division below.
    if (distance <= std::max(stepLength, 0.001f)) {
        Land();
        return;
    }
    direction = offset / distance;
    FaceAlong(direction);
    self->SetPosition(self->position() + direction * stepLength);
}

void EnemyBotProjectile::MoveHoming(float stepLength) {
    engine::Transform* self = transform();
    const engine::Vector3 aim =
        launchTarget->transform()->position() + engine::VectorMath::Up * HomingAimHeight;
    const engine::Vector3 offset = aim - self->position();
    if (LengthSquared(offset) > kMinimumDirectionSquared) {
        // Degrees per second become this frame's limit in radians, slowed along with the run: 90
        // degrees per second over 0.02 seconds at multiplier 1 allows 1.8 degrees, about 0.031
        // radians.
        const float maxRadians = homingTurnRate * std::numbers::pi_v<float> / 180.0f *
                                 GameplayManager::CurrentTimeMulti() * engine::Time::deltaTime();
        direction = engine::VectorMath::Normalize(
            TurnTowards(direction, engine::VectorMath::Normalize(offset), maxRadians));
        FaceAlong(direction);
    }
    self->SetPosition(self->position() + direction * stepLength);
}

bool EnemyBotProjectile::TryDirectHit() {
    PlayerControl* target = launchTarget.Get();
    const CustomCylinderCollider* own = cylinderCollider.Get();
    if (target == nullptr || own == nullptr) return false;
    const CustomCylinderCollider* theirs = target->gameObject()->GetComponent<CustomCylinderCollider>();
    if (theirs == nullptr || !theirs->IsCollisionEnabled()) return false;
    const engine::Vector3 a = own->WorldCenter();
    const engine::Vector3 b = theirs->WorldCenter();
    // The cylinders touch when their flat distance is within the summed radii and their centres'
    // height difference is within half the summed heights. Radii 0.3 and 0.5 reach 0.8, compared
    // as squares.
    const float reach = own->Radius() + theirs->Radius();
    if (LengthSquared(engine::VectorMath::Flat(a - b)) > reach * reach) return false;
    if (std::abs(a.y - b.y) > 0.5f * (own->Height() + theirs->Height())) return false;
    ApplyDamage(*target);
    PlayImpact();
    Release();
    return true;
}

void EnemyBotProjectile::Land() {
    // Moves to the exact point first, because PlayImpact shows its effect at the shot's position.
    transform()->SetPosition(lockedTargetPosition);
    if (dealDamageOnReleaseInRadius) {
        PlayerControl* hero = launchTarget ? launchTarget.Get() : GP_Utitlities::GetPlayerControl();
        if (hero != nullptr) {
            // Height is ignored, so a hero above the point is hit too. The edge counts: with
            // radius 2, an offset of 1.2 by 1.6 still hits.
            const engine::Vector3 offset =
                engine::VectorMath::Flat(hero->transform()->position() - lockedTargetPosition);
            if (LengthSquared(offset) <= releaseDamageRadius * releaseDamageRadius) ApplyDamage(*hero);
        }
    }
    PlayImpact();
    Release();
}

void EnemyBotProjectile::OnCollisionEntered(CustomCylinderCollider* other) {
    // The first hit clears isActive through Release, so further contacts reported for the same
    // flight do no damage.
    if (!isActive || !IsCombatRunning() || other == nullptr) return;
    PlayerControl* hero = other->PlayerOwner();
    if (hero == nullptr) return;
    ApplyDamage(*hero);
    PlayImpact();
    Release();
}

DamageInfo EnemyBotProjectile::MakeHit() const {
    // The payload supplies the effect fields only; damage, position and source come from the
    // flight. A payload with Damage 5 on a shot with damage 12 deals 12.
    DamageInfo hit = hasStatusPayload ? statusPayload : DamageInfo{};
    const DamageInfo base = BaseHit();
    hit.Damage = base.Damage;
    hit.AttackerPosition = base.AttackerPosition;
    hit.Source = base.Source;
    return hit;
}

void EnemyBotProjectile::ApplyDamage(PlayerControl& hero) {
    HitHero(hero, MakeHit());
}

void EnemyBotProjectile::PlayImpact() {
    if (impactAudioClip != AudioClipName::None)
        if (const engine::Ref<SoundManager> sound = SoundManager::Instance())
            sound->PlayOneShot(impactAudioClip);
    if (engine::GameObject* effect = impactVfxPrefab.Get()) {
        engine::GameObject* shown =
            engine::Instantiate(*effect, transform()->position(), effect->transform()->rotation());
        if (shown == nullptr) return;
        if (!shown->activeSelf()) shown->SetActive(true);
        // The effect has its own timer because the shot is released right after the impact.
        engine::Destroy(shown, ImpactVfxSeconds);
    }
}

void EnemyBotProjectile::Release() {
    // Makes a second call harmless, so one flight cannot release its object twice.
    if (!isActive) return;
    isActive = false;
    SetColliderOn(false);
    // An object with ReturnToMyPool is only switched off, ready for another flight; one without it
    // is destroyed.
    if (gameObject()->GetComponent<ReturnToMyPool>() != nullptr) {
        gameObject()->SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}

}  // namespace game
