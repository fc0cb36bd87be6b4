/*
 * Holds the states that interrupt an enemy's normal loop: flinch, knock-up, stun and death. The
 * first three count time and then hand back to idle, while death ends by deactivating the object.
 * Knock-up and stun take their length from Configure before entry and from Extend while running.
 * Since the state objects are reused, Enter resets the clocks, and Exit undoes what knock-up and
 * stun changed on show.
 */
#include "enemies/states/enemy_reaction_states.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "enemies/states/enemy_approach_states.h"

namespace game {

void EnemyTakeDamageState::Enter() {
    hitTimer = HitReactDuration;
    enemy.PlayTakeDamageAnimation();
}

void EnemyTakeDamageState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    hitTimer -= deltaTime;
    if (hitTimer <= 0) enemy.ChangeState(enemy.IdleState());
}

float EnemyKnockedUpState::Remaining() const {
    return std::max(0.0f, knockUpDuration - elapsed);
}

void EnemyKnockedUpState::Configure(float duration, float height) {
    // Leaves elapsed alone, as Enter zeroes it; until then Remaining still counts with the old
    // elapsed time.
    knockUpDuration = std::max(duration, MinimumDuration);
    peakHeight = std::max(height, 0.0f);
}

void EnemyKnockedUpState::Extend(float duration, float height) {
    // The height can grow even when the new duration is too short to move the end.
    peakHeight = std::max(peakHeight, height);
    const float extended = std::max(duration, MinimumDuration);
    // With a duration of 1 and 0.6 elapsed, 0.4 remains: extending by 0.7 moves the total to 1.3,
    // while 0.3 changes nothing.
    if (extended > Remaining()) knockUpDuration = elapsed + extended;
}

void EnemyKnockedUpState::Enter() {
    elapsed = 0;
    enemy.PlayTakeDamageAnimation();
    EnemyAnimator* driver = enemy.GetEnemyAnimator();
    engine::Transform* model = driver != nullptr ? driver->transform() : nullptr;
    // Only a model on a child object rises; an animator on the enemy's root keeps it on the ground.
    visualTransform = model != enemy.transform() ? model : nullptr;
    if (visualTransform) {
        // The model has to be at rest here, because this position is the base of every lift and
        // the one restored on exit.
        visualRestPosition = visualTransform->localPosition();
        visualOffsetApplied = true;
    }
}

void EnemyKnockedUpState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    if (elapsed >= knockUpDuration) {
        enemy.ChangeState(enemy.IdleState());
        return;
    }
    if (!visualTransform) return;
    const float t = elapsed / knockUpDuration;
    // The factor 4 makes the top equal peakHeight: for a peak of 1.5, t = 0.25 lifts 1.125 and t =
    // 0.5 lifts 1.5.
    const float lift = 4.0f * peakHeight * t * (1.0f - t);
    visualTransform->SetLocalPosition(visualRestPosition + engine::Vector3(0.0f, lift, 0.0f));
}

void EnemyKnockedUpState::Exit() {
    RestoreVisual();
}

void EnemyKnockedUpState::RestoreVisual() {
    // The flag makes repeated calls harmless, so a call before Exit does not move the model twice.
    if (!visualOffsetApplied) return;
    visualOffsetApplied = false;
    if (visualTransform) visualTransform->SetLocalPosition(visualRestPosition);
    // With no transform, OnUpdate goes on counting time but lifts nothing more.
    visualTransform = nullptr;
}

float EnemyStunnedState::Remaining() const {
    return std::max(0.0f, stunDuration - elapsed);
}

void EnemyStunnedState::Configure(float duration) {
    stunDuration = std::max(duration, MinimumDuration);
}

void EnemyStunnedState::Extend(float duration) {
    const float extended = std::max(duration, MinimumDuration);
    // Same rule as the knock-up: a shorter stun never cuts the running one.
    if (extended > Remaining()) stunDuration = elapsed + extended;
}

void EnemyStunnedState::Enter() {
    elapsed = 0;
    enemy.PlayIdleAnimation();
    enemy.ShowStunVfx();
}

void EnemyStunnedState::Exit() {
    enemy.HideStunVfx();
}

void EnemyStunnedState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    if (elapsed >= stunDuration) enemy.ChangeState(enemy.IdleState());
}

void EnemyDieState::Enter() {
    deathTimer = DeathCompleteDelay;
    deathCompleted = false;
    enemy.PlayDeathAnimation();
    enemy.HideDeathVisual();
    enemy.PlayDeathVfx();
    // The answer is read during entry, so whatever decides it must be set before the change to
    // this state.
    if (enemy.CanSpawnDropsOnDeath()) enemy.SpawnDrops();
    if (engine::Ref<EnemiesController> registry = EnemiesController::Instance()) registry->OnEnemyKilled();
}

void EnemyDieState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    if (deathCompleted) return;
    deathTimer -= deltaTime;
    if (deathTimer <= 0) CompleteDeath();
}

void EnemyDieState::CompleteDeath() {
    // Either the timer or CompleteImmediately may get here first; the later call does nothing
    // until Enter clears the flag.
    if (deathCompleted) return;
    deathCompleted = true;
    enemy.gameObject()->SetActive(false);
}

}  // namespace game
