/*
 * Runs one boss skill at a time inside the attack state. Enter and idle updates ask the boss for a
 * skill through TryStartNext, OnUpdate ticks it, and Complete or Exit ends it. Both clear
 * activeSkill before they cancel the skill, so code called back from there finds no skill running.
 */
#include "enemies/bosses/boss_skill_attack_state.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/scene/transform.h"

namespace game {

BossSkillAttackState::BossSkillAttackState(EnemyBossSkillControl& owner)
    : BaseEnemyAttackState(owner), boss(owner) {}

void BossSkillAttackState::Enter() {
    activeSkill = nullptr;
    if (!TryStartNext(EnemyHeroLinks::GetPlayerPosition())) boss.PlayIdleAnimation();
}

void BossSkillAttackState::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    if (activeSkill == nullptr) {
        // Strictly farther than the attack distance: with a distance of 3, a player at 3 is still
        // attacked and one at 3.1 is chased.
        if (BossCombatUtility::HorizontalDistance(boss.transform()->position(), playerPosition) >
            boss.AttackDistance()) {
            boss.ChangeState(boss.MovingState());
        } else {
            TryStartNext(playerPosition);
        }
        return;
    }
    const BossSkillStatus status = activeSkill->Tick(deltaTime, playerPosition);
    // The tick itself may have ended the skill or left the state.
    if (status != BossSkillStatus::Running && activeSkill != nullptr && boss.CurrentState() == this)
        Complete(status, playerPosition);
}

void BossSkillAttackState::Exit() {
    if (activeSkill == nullptr) return;
    BossSkillLogic* skill = activeSkill;
    activeSkill = nullptr;
    skill->Cancel();
    // Set after Cancel, so the stun's cooldown has the last word. A negative configured cooldown
    // counts as 0.
    if (boss.IsStunned() && skill->BaseConfig() != nullptr)
        skill->SetCooldownRemaining(std::max(skill->BaseConfig()->cooldown, 0.0f));
}

bool BossSkillAttackState::TryStartNext(engine::Vector3 playerPosition) {
    if (EnemyHeroLinks::PlayerUntargetable()) return false;
    BossSkillLogic* skill = boss.SelectNextSkill(playerPosition);
    if (skill == nullptr) return false;
    // Set before Begin, so that calls made during Begin already see the skill as active.
    activeSkill = skill;
    if (EnemyAnimator* animator = boss.GetEnemyAnimator()) animator->SetFloat("vel", 0);
    skill->Begin(playerPosition);
    return true;
}

void BossSkillAttackState::Complete(BossSkillStatus status, engine::Vector3 playerPosition) {
    BossSkillLogic* skill = activeSkill;
    // Cleared first, so that the Exit set off by ChangeState below returns at once instead of
    // cancelling the skill again.
    activeSkill = nullptr;
    skill->Cancel();
    if (status == BossSkillStatus::Completed) {
        boss.OnSkillCompleted(*skill);
        if (skill->BaseConfig() != nullptr && skill->BaseConfig()->chainNextAction) {
            TryStartNext(playerPosition);
            // The state stays even when no skill could be chained; the next update then chases or
            // tries again.
            return;
        }
    }
    if (boss.IsActiveState() && boss.CurrentState() == this) boss.ChangeState(boss.IdleState());
}

}  // namespace game
