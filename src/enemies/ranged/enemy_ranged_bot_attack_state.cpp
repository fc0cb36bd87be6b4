/*
 * Runs one ranged attack from arming to the return to idle, timing it by the animator where
 * possible. Each update either follows the attack clip's own progress or, while that clip isn't
 * cleanly playing, the seconds counted since Enter. Both paths may ask for the shot on many
 * frames; the controller's arm flag lets only one leave.
 */
#include "enemies/ranged/enemy_ranged_bot_attack_state.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"
#include "enemies/states/enemy_approach_states.h"

namespace game {

EnemyRangedBotAttackState::EnemyRangedBotAttackState(BaseEnemyControl& owner,
                                                     IEnemyRangedAttackController& controller)
    : BaseEnemyAttackState(owner), rangedBot(controller) {}

void EnemyRangedBotAttackState::Enter() {
    elapsed = 0;
    lengthCaptured = false;
    attackDuration = rangedBot.FallbackAttackDuration();
    hitTime = attackDuration * rangedBot.AttackHitNormalizedTime();
    enemy.SetLastAttackDuration(attackDuration);
    rangedBot.BeginProjectileAttack();
}

void EnemyRangedBotAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    EnemyAnimator* driver = enemy.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    bool ended = false;
    const engine::anim::AnimatorStateInfo info =
        animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0) : engine::anim::AnimatorStateInfo{};
    if (animator != nullptr && info.shortNameHash == rangedBot.NormalAttackStateHash() &&
        !animator->IsInTransition(0)) {
        // Taken once per attack: the clip's real length replaces the fallback in both timings.
        if (!lengthCaptured) {
            attackDuration = std::max(info.length, MinimumClipLength);
            hitTime = attackDuration * rangedBot.AttackHitNormalizedTime();
            enemy.SetLastAttackDuration(attackDuration);
            lengthCaptured = true;
        }
        // The lead is in seconds, so it is divided into a clip fraction: with a 2 s clip and hit
        // point 0.5, the threshold is 0.5 + 0.05 / 2 = 0.525, or 1.05 s.
        if (info.normalizedTime >= rangedBot.AttackHitNormalizedTime() + HitTimeLead / attackDuration)
            rangedBot.TryLaunchProjectile();
        ended = info.normalizedTime >= 1;
    } else {
        const float grace = animator != nullptr ? AnimatorEntryGrace : 0.0f;
        // With an animator, a 1 s fallback and hit point 0.5, the shot is tried from 0.7 s and the
        // attack ends at 1.2 s.
        if (elapsed >= grace + hitTime) rangedBot.TryLaunchProjectile();
        ended = elapsed >= grace + attackDuration;
    }
    if (ended) enemy.ChangeState(enemy.IdleState());
}

void EnemyRangedBotAttackState::Exit() {
    rangedBot.CancelProjectileAttack();
}

}  // namespace game
