/*
 * Times an attack by three cases: in the clip, past the clip, or not there yet. The first sight of
 * the clip replaces the interval-based duration with the clip's length and sets lengthCaptured,
 * which closes the grace branch for the rest of the attack. The idle state later reads the stored
 * duration to work out its wait.
 */
#include "enemies/states/enemy_named_attack_state.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/states/enemy_approach_states.h"

namespace game {

void EnemyNamedAttackState::Enter() {
    elapsed = 0;
    lengthCaptured = false;
    syncGrace = SyncGrace;
    attackDuration = enemy.Stats().AttackInterval();
    enemy.SetLastAttackDuration(attackDuration);
    enemy.PlayAttackAnimation();
}

void EnemyNamedAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    EnemyAnimator* driver = enemy.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    bool ended = false;
    const engine::anim::AnimatorStateInfo info =
        animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0) : engine::anim::AnimatorStateInfo{};
    if (animator != nullptr && info.IsName(enemy.NormalAttackStateHash()) && !animator->IsInTransition(0)) {
        if (!lengthCaptured) {
            attackDuration = std::max(info.length, MinimumClipLength);
            // Catches up with a clip already under way: 0.8 seconds long at normalized time 0.25
            // gives 0.2.
            elapsed = info.normalizedTime * attackDuration;
            enemy.SetLastAttackDuration(attackDuration);
            lengthCaptured = true;
        }
        elapsed += deltaTime;
        ended = info.normalizedTime >= 1;
    } else if (lengthCaptured) {
        elapsed += deltaTime;
        ended = elapsed >= attackDuration;
    } else {
        syncGrace -= deltaTime;
        // With an interval of 1 second and no clip, the attack ends about 1.25 seconds after
        // Enter.
        if (syncGrace <= 0) elapsed += deltaTime;
        ended = elapsed >= attackDuration;
    }
    if (ended) enemy.ChangeState(enemy.IdleState());
}

}  // namespace game
