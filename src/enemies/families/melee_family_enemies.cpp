/*
 * Gives one melee enemy a dodge in front of the base damage handling and another an attack state
 * with two clips. The attack state picks a clip on entry, starts it through the enemy's animator
 * driver, then follows the animator until the clip or a timer ends and switches to idle. Clip
 * names serve as both state names and triggers, so name and hash must stay paired.
 */
#include "enemies/families/melee_family_enemies.h"

#include <algorithm>

#include "enemies/enemy_animator.h"
#include "enemies/families/basic_attack_dodge.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/anim/state_name_hash.h"
#include "engine/platform/random.h"

namespace game {

bool EnemyNormalGoblin::ShouldDodgeBasicAttack() const {
    return BasicAttackDodge::Roll(basicAttackDodgeChance);
}

void EnemyNormalGoblin::TakeDamage(DamageInfo info) {
    // The roll comes second, so only hits that qualify use up a random draw.
    if (BasicAttackDodge::CanDodge(*this, info) && ShouldDodgeBasicAttack()) {
        if (enemyHealthBar) enemyHealthBar->ShowMiss();
        return;
    }
    BaseEnemyControl::TakeDamage(info);
}

int32_t EnemyEliteBrock::Attack1Hash() {
    // Hashed once, on the first call, and kept for all enemies of this class.
    static const int32_t hash = engine::StateNameToId(Attack1Name);
    return hash;
}

int32_t EnemyEliteBrock::Attack2Hash() {
    static const int32_t hash = engine::StateNameToId(Attack2Name);
    return hash;
}

const char* EnemyEliteBrock::PickAttackName() {
    return engine::Random::Shared().NextDouble() < 0.5 ? Attack1Name : Attack2Name;
}

std::unique_ptr<BaseEnemyAttackState> EnemyEliteBrock::CreateAttackState() {
    return std::make_unique<EliteBrockAttackState>(*this);
}

void EnemyEliteBrock::PlayAttackAnimation() {
    PlayAttackAnimation(PickAttackName());
}

void EnemyEliteBrock::PlayAttackAnimation(const std::string& attackName) {
    EnemyAnimator* driver = GetEnemyAnimator();
    if (driver == nullptr) return;
    driver->StopMovementBlend();
    driver->PlayState(attackName, EliteBrockAttackState::ClipBlend);
    driver->SetTrigger(attackName);
}

EnemyEliteBrock::EliteBrockAttackState::EliteBrockAttackState(EnemyEliteBrock& owner)
    : BaseEnemyAttackState(owner), brock(owner) {}

void EnemyEliteBrock::EliteBrockAttackState::Enter() {
    elapsed = 0;
    lengthCaptured = false;
    const float rate = brock.Stats().RatePunch;
    // Provisional length, used until the clip is seen playing: a RatePunch of 0 gives 1 second.
    attackDuration = rate > 0 ? rate : 1.0f;
    brock.SetLastAttackDuration(attackDuration);
    attackStateName = PickAttackName();
    // The left side is a std::string, so this compares text, not pointers.
    attackStateHash = attackStateName == Attack1Name ? Attack1Hash() : Attack2Hash();
    // Passes the chosen name on; the overload without arguments would draw again and might play a
    // clip whose hash OnUpdate is not waiting for.
    brock.PlayAttackAnimation(attackStateName);
}

void EnemyEliteBrock::EliteBrockAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    EnemyAnimator* driver = brock.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    if (animator != nullptr) {
        const engine::anim::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // During the cross-fade, or while another state shows, the clip's time is not read and
        // only the timer runs.
        if (info.shortNameHash == attackStateHash && !animator->IsInTransition(0)) {
            if (!lengthCaptured) {
                attackDuration = std::max(info.length, MinimumClipLength);
                // Moves the timer onto the clip's own time: a 0.8 s clip first seen at 0.25 gives
                // elapsed 0.2, leaving 0.6 s.
                elapsed = info.normalizedTime * attackDuration;
                brock.SetLastAttackDuration(attackDuration);
                lengthCaptured = true;
            }
            if (info.normalizedTime >= 1) {
                brock.ChangeState(brock.IdleState());
                // Without this return the timer check below could change state a second time in
                // the same update.
                return;
            }
        }
    }
    // Also ends the attack when there is no animator or the clip never shows.
    if (elapsed >= attackDuration) brock.ChangeState(brock.IdleState());
}

void EnemyEliteBrock::EliteBrockAttackState::Exit() {
    if (attackStateName.empty()) return;
    // Clears a trigger the animator may not have consumed, so it cannot start the attack again
    // after the state has ended.
    if (EnemyAnimator* driver = brock.GetEnemyAnimator()) driver->ResetTrigger(attackStateName);
}

}  // namespace game
