#include "enemies/unique/enemy_slimes.h"

#include "enemies/enemy_animator.h"
#include "enemies/states/enemy_approach_states.h"

namespace game {

void EnemyNormalSlime::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    shadow.Remap(clones);
}

void EnemyEliteSlime::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // The contract's Init sets itself up once but reads the configuration on every call.
    EnemyNormalSlime::Init(config, stageAttackDistance);
    if (enemyAnimator) enemyAnimator->SetApplyRootMotion(true);
}

void EnemyEliteSlime::ResetToBase() {
    EnemyNormalSlime::ResetToBase();
    if (enemyAnimator) enemyAnimator->SetApplyRootMotion(true);
    if (!IdleState()) return;
    if (CurrentState() != nullptr) CurrentState()->Exit();
    currentState = IdleState();
    currentState->Enter();
}

}  // namespace game
