/*
 * Follows the base reset by exiting the current state and entering idle anew, if an idle state
 * exists.
 */
#include "enemies/basic_enemy.h"

#include "enemies/states/enemy_approach_states.h"

namespace game {

void BasicEnemy::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    if (!IdleState()) return;
    if (CurrentState() != nullptr) CurrentState()->Exit();
    currentState = IdleState();
    currentState->Enter();
}

}  // namespace game
