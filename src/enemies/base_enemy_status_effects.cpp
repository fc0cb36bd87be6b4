// The status-effect and reservation operations of BaseEnemyControl: stun, slow, knockback, knock-up,
// damage over time and projectile damage reservations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "run/environment_control.h"

namespace game {
namespace {

// The tolerance is relative: 1e-6 times the larger of |factor| and 1. A factor of 1.0000005 counts
// as one, 1.00001 does not.
bool IsApproximatelyOne(float factor) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(factor), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(factor - 1.0f) < tolerance;
}

// The owner's entry of a reservation list (const or not), or its end.
template <class Reservations>
auto FindReservation(Reservations& reservations, const engine::Component* owner) {
    // A linear search by pointer identity; the owner itself is never dereferenced here.
    return std::find_if(reservations.begin(), reservations.end(),
                        [owner](const auto& reservation) { return reservation.first == owner; });
}

}  // namespace

// True means the stun was accepted, not that it has begun: it may also have been stored in
// pendingStunDuration for later.
bool BaseEnemyControl::ApplyStun(float duration) {
    if (!isActiveField || duration <= 0 || IsDying() || !CanBeStunned() || !stunnedState) return false;
    if (!IsStunDeferred() && !IsKnockedUp()) {
        if (IsStunned()) {
            stunnedState->Extend(duration);
        } else {
            // Configured before the state change, so the state already holds its duration when it
            // is entered.
            stunnedState->Configure(duration);
            ChangeState(stunnedState.get());
        }
        return true;
    }
    // Held back: the per-frame update starts it as soon as the block ends.
    pendingStunDuration = std::max(pendingStunDuration, duration);
    return true;
}

bool BaseEnemyControl::IsStunned() const {
    if (!isActiveField || IsDying() || !stunnedState) return false;
    // A state that is still being entered counts too, so a second stun in that moment extends the
    // first instead of starting another.
    return currentState == stunnedState.get() || enteringState == stunnedState.get();
}

void BaseEnemyControl::ApplyMovementSlow(float percent, float duration) {
    if (!isActiveField || duration <= 0 || IsDying()) return;
    percent = std::clamp(percent, 0.0f, 100.0f);
    // Only the first slow records the base speed. Later ones work from that record, so slows do
    // not compound: from 10, a 30% slow gives 7, and a 50% slow on top gives 5, not 3.5.
    if (slowTimeRemaining <= 0) {
        unslowedMovementSpeed = enemyStats.MovementSpeed;
    } else {
        // While a slow runs, the stronger percent and the longer time win independently. 50% for 1
        // followed by 20% for 4 becomes 50% for 4.
        percent = std::max(percent, slowPercent);
    }
    slowPercent = percent;
    slowTimeRemaining = std::max(duration, slowTimeRemaining);
    enemyStats.MovementSpeed = unslowedMovementSpeed * (1.0f - percent / 100.0f);
    if (IsInState(movingState.get())) PlayMoveAnimation(enemyStats.MovementSpeed);
}

void BaseEnemyControl::ClearMovementSlow() {
    // The percent stays set until here, also when the time has just run out.
    if (slowTimeRemaining > 0 || slowPercent > 0) {
        // Restores the recorded speed, which is valid only while a slow is set. Without the check
        // above, a call with no slow would write the cleared value 0 as the speed.
        enemyStats.MovementSpeed = unslowedMovementSpeed;
        if (IsInState(movingState.get())) PlayMoveAnimation(enemyStats.MovementSpeed);
    }
    slowTimeRemaining = 0;
    slowPercent = 0;
    unslowedMovementSpeed = 0;
}

void BaseEnemyControl::CountDownMovementSlow(float deltaTime) {
    slowTimeRemaining = std::max(0.0f, slowTimeRemaining - deltaTime);
    // Also reached each time no slow is active; time and percent are both 0 then, so the speed is
    // left alone.
    if (slowTimeRemaining <= 0) ClearMovementSlow();
}

// A lasting change of speed that survives a slow. Factors of zero or less are ignored.
void BaseEnemyControl::ScaleMovementSpeed(float factor) {
    if (factor <= 0 || IsApproximatelyOne(factor)) return;
    enemyStats.MovementSpeed *= factor;
    // The recorded base must scale along, or the end of the slow would undo the change. Base 10
    // slowed to 5, scaled by 1.2, gives 6 now and 12 afterwards.
    if (slowTimeRemaining > 0) unslowedMovementSpeed *= factor;
    if (IsInState(movingState.get())) PlayMoveAnimation(enemyStats.MovementSpeed);
}

bool BaseEnemyControl::TryApplyKnockUp(float duration, float height) {
    if (!isActiveField || duration <= 0 || IsDying() || !CanReceiveKnockbackByRules() || !knockedUpState) {
        return false;
    }
    if (IsKnockedUp()) {
        knockedUpState->Extend(duration, height);
        return true;
    }
    // The rest of a running stun resumes after the knock-up.
    if (IsStunned()) pendingStunDuration = std::max(pendingStunDuration, stunnedState->Remaining());
    knockedUpState->Configure(duration, height);
    // Comes after the stun's remaining time has been saved, since this change leaves the stunned
    // state.
    ChangeState(knockedUpState.get());
    return true;
}

void BaseEnemyControl::ResetAttackCooldown() {
    lastAttackDuration = enemyStats.AttackInterval();
    if (IsInState(idleState.get())) idleState->ClearCooldown();
}

void BaseEnemyControl::ApplyKnockback(engine::Vector3 attackerPosition, float knockbackDistance) {
    // Checked before the cooldown reset, so an enemy that cannot be knocked back keeps its attack
    // timing.
    if (!CanReceiveKnockbackByRules()) return;
    ResetAttackCooldown();
    const engine::Vector3 position = transform()->position();
    engine::Vector3 direction = position - attackerPosition;
    direction.y = 0;
    const float length = glm::length(direction);
    // An attacker at the same horizontal spot gives no direction; the zero vector avoids a
    // division by almost nothing and selects the facing direction below.
    direction = length > 1e-5f ? direction / length : engine::Vector3(0.0f);
    if (glm::dot(direction, direction) < 1e-10f)
        direction = transform()->rotation() * engine::Vector3(0, 0, 1);
    engine::Vector3 target = position + direction * knockbackDistance;
    // A push toward the edge stops at the arena's combat box.
    engine::Bounds bounds;
    if (const EnvironmentControl* arena = CombatEnvironment();
        arena != nullptr && arena->TryGetCombatBounds(bounds))
        target = bounds.ClosestPoint(target);
    // Measured again after the clamp. An enemy at x = 3 pushed by 2 along x aims for 5; with the
    // box edge at 4 the displacement is 1.
    const engine::Vector3 displacement = target - position;
    engine::Ref<EnemiesController> registry = EnemiesController::Instance();
    // Without a registry, or when it declines the request, the enemy is placed at the target at
    // once.
    if (registry && registry->QueueKnockback(this, displacement)) return;
    EnemiesController::PlaceEnemy(*this, target);
}

void BaseEnemyControl::ApplyDotDamage(float dotDamage, float duration) {
    ActiveDotEffect effect;
    effect.DotDamage = dotDamage;
    effect.DurationLeft = duration;
    // The first tick comes after a full interval, not on application. Each call adds its own
    // entry, so effects stack.
    effect.TickTimer = 1;
    activeDotEffects.push_back(effect);
}

void BaseEnemyControl::UpdateDotEffects(float deltaTime) {
    // From the last entry down; a tick may switch the enemy off, which empties the list.
    for (size_t i = activeDotEffects.size(); i-- > 0;) {
        if (i >= activeDotEffects.size()) continue;
        ActiveDotEffect& effect = activeDotEffects[i];
        effect.DurationLeft -= deltaTime;
        effect.TickTimer -= deltaTime;
        // Read before the damage call, which may empty the list and leave the reference dangling.
        const bool expired = effect.DurationLeft <= 0;
        // Expiry does not suppress a tick due in the same update. The restart drops any overshoot,
        // so frame length matters: a duration of 3 ticks three times with steps of 0.25, but only
        // twice with steps of 0.4.
        if (effect.TickTimer <= 0) {
            effect.TickTimer = 1;  // not carried over
            ApplyImmediateDamage(effect.DotDamage, false);
        }
        if (expired && i < activeDotEffects.size())
            activeDotEffects.erase(activeDotEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Keeps one entry per owner and the running total equal to their sum. An owner that reserved 10 of
// a total of 25 and now reserves 4 leaves 19.
void BaseEnemyControl::ReserveProjectileDamage(const engine::Component* owner, float amount) {
    if (owner == nullptr) return;
    const float reserved = std::max(amount, 0.0f);
    const auto it = FindReservation(projectileDamageReservations, owner);
    if (it != projectileDamageReservations.end()) {
        reservedProjectileDamage -= it->second;
        it->second = reserved;
    } else {
        projectileDamageReservations.emplace_back(owner, reserved);
    }
    reservedProjectileDamage += reserved;
}

void BaseEnemyControl::ReleaseProjectileDamage(const engine::Component* owner) {
    const auto it = FindReservation(projectileDamageReservations, owner);
    if (it == projectileDamageReservations.end()) return;
    // The floor at 0 absorbs rounding left by repeated adding and subtracting.
    reservedProjectileDamage = std::max(0.0f, reservedProjectileDamage - it->second);
    *it = projectileDamageReservations.back();
    // The last entry has taken the released one's place, so removal shifts nothing but does not
    // keep the order.
    projectileDamageReservations.pop_back();
}

void BaseEnemyControl::ClearPendingProjectileDamageReservations() {
    reservedProjectileDamage = 0;
    projectileDamageReservations.clear();
}

bool BaseEnemyControl::CanBeTargetedByProjectileFor(const engine::Component* reservationOwner) const {
    if (!IsAvailableForProjectileTargeting()) return false;
    float own = 0;
    if (const auto it = FindReservation(projectileDamageReservations, reservationOwner);
        it != projectileDamageReservations.end()) {
        own = it->second;
    }
    // Other owners' reservations must leave some health over. With health 30 and 40 reserved, an
    // owner holding 15 of it sees 25 and may target; one holding nothing may not.
    return enemyStats.Health > std::max(0.0f, reservedProjectileDamage - own);
}

}  // namespace game
