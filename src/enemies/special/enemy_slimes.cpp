/*
 * Adapts the base enemy to two slimes, whose shadow links must follow each clone, and keeps root
 * motion on for the elite one.
 */
#include "enemies/special/enemy_slimes.h"

#include "enemies/enemy_animator.h"
#include "enemies/states/enemy_approach_states.h"

namespace game {

void EnemyNormalSlime::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    shadow.Remap(clones);
}

void EnemyEliteSlime::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    shadow.Remap(clones);
}

void EnemyEliteSlime::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // The contract's Init sets itself up once but reads the configuration on every call.
    BaseEnemyControl::Init(config, stageAttackDistance);
    if (enemyAnimator) enemyAnimator->SetApplyRootMotion(true);
}

void EnemyEliteSlime::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    // Set again after the base reset, as Init does after its own base call.
    if (enemyAnimator) enemyAnimator->SetApplyRootMotion(true);
    if (!IdleState()) return;
    if (CurrentState() != nullptr) CurrentState()->Exit();
    // Assigned directly, with Exit and Enter called by hand, so idle starts afresh even when it
    // was already the current state.
    currentState = IdleState();
    currentState->Enter();
}

}  // namespace game
