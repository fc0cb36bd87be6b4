/*
 * Runs one attack from the start of its clip to the return to idle. Enter starts the clip and a
 * fallback timer, and OnUpdate ends the attack on whichever comes first, the clip's end or the
 * timer's. The duration stored through SetLastAttackDuration is what the idle state subtracts from
 * the attack interval on entry.
 */
#include "enemies/states/base_enemy_attack_state.h"

#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/states/enemy_approach_states.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

BaseEnemyAttackState::BaseEnemyAttackState(BaseEnemyControl& owner)
    : EnemyState(owner), attackStateHash(AnimationLibHash::EnemyNormal_Attack) {}

void BaseEnemyAttackState::Enter() {
    isPlaying = true;
    lengthCaptured = false;
    enemy.PlayAttackAnimation();
    // A speed factor of 2 gives a fallback of 0.5 seconds.
    const float interval = 1.0f / enemy.Stats().AttackSpeedFactor();
    attackTimer = interval;
    enemy.SetLastAttackDuration(interval);
}

void BaseEnemyAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    if (!isPlaying) return;
    attackTimer -= deltaTime;
    EnemyAnimator* driver = enemy.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    if (animator != nullptr) {
        const engine::anim::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.shortNameHash == attackStateHash && !animator->IsInTransition(0)) {
            if (!lengthCaptured) {
                // The clip plays at the attack-speed factor, so it lasts its length divided by it.
                lengthCaptured = true;
                enemy.SetLastAttackDuration(info.length / enemy.Stats().AttackSpeedFactor());
                // The timer restarts from the clip's length, so time spent before the clip showed
                // no longer counts: a 1.2 second clip at factor 2 sets 0.6.
                attackTimer = enemy.LastAttackDuration();
            }
            if (info.normalizedTime >= 1) {
                isPlaying = false;
                enemy.ChangeState(enemy.IdleState());
                return;
            }
        }
    }
    if (attackTimer <= 0) {
        isPlaying = false;
        enemy.ChangeState(enemy.IdleState());
    }
}

}  // namespace game
