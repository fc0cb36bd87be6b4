/*
 * Covers the hero's states around its attacks. Spawning clears cooldowns and passes straight on to
 * idle, idle polls for targets and hands over to the turn state once an action is ready, and
 * recovery counts down back to idle. Dying only stops combat and starts its animation.
 */
#include "hero/states/player_flow_states.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/states/player_turn_state.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

void PlayerSpawnState::Enter() {
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance()) {
        for (const auto& instance : manager->GetRuntimeInstances(player.gameObject()))
            instance->CurrentCooldownTimer = 0;
    }
    player.ChangeState(player.IdleState());
}

PlayerIdleState::PlayerIdleState(PlayerControl& owner) : PlayerState(owner) {
    targets.reserve(32);
}

void PlayerIdleState::Enter() {
    // At zero the first update outside a blend searches at once.
    searchTimer = 0;
    if (PlayerAnimator* animator = player.GetPlayerAnimator()) animator->PlayIdle(0.2f);
}

void PlayerIdleState::OnUpdate(float deltaTime) {
    // Returning here also holds the search timer, so time spent blending does not count towards
    // the next search.
    const PlayerAnimator* animator = player.GetPlayerAnimator();
    if (animator != nullptr && animator->Animator() != nullptr && animator->Animator()->IsInTransition(0))
        return;
    searchTimer -= deltaTime;
    if (searchTimer > 0) return;
    searchTimer = std::max(player.AttackSearchInterval, 0.01f);
    player.GetBasicAttackTargets(targets);
    if (targets.empty()) {
        player.SetCurrentTarget(nullptr);
        return;
    }
    BaseEnemyControl* candidate = targets.front();
    player.SetCurrentTarget(candidate);
    const float distance = glm::distance(candidate->transform()->position(), player.transform()->position());
    // If nothing is ready the candidate stays the current target, and readiness is tested again at
    // the next search.
    if (player.IsAnyActionReady(distance, player.IsBasicAttackReady()))
        player.ChangeState(player.TurnState());
}

void PlayerRecoveryState::OnUpdate(float deltaTime) {
    remainingTime -= deltaTime;
    if (remainingTime <= 0) player.ChangeState(player.IdleState());
}

void PlayerDieState::Enter() {
    player.StopCombat();
    if (PlayerAnimator* animator = player.GetPlayerAnimator())
        animator->PlayState(AnimationLibHash::Die, 0.05f);
}

}  // namespace game
