/*
 * Relays the attack clip's hit event to the ranged controller bound to it. Both Bind overloads
 * store the controller as a plain pointer next to a tracked reference to its enemy, and the event
 * goes through Controller(), which tests that reference first.
 */
#include "enemies/ranged/enemy_ranged_bot_animation_actions.h"

#include "enemies/base_enemy_control.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"

namespace game {

void EnemyRangedBotAnimationActions::Bind(IEnemyRangedAttackController* rangedBot) {
    BaseEnemyControl* enemy = rangedBot != nullptr ? rangedBot->EnemyControl() : nullptr;
    controller = enemy != nullptr ? rangedBot : nullptr;
    controllerEnemy = enemy;
    EnemyImportedAnimationActions::Bind(enemy);
}

void EnemyRangedBotAnimationActions::Bind(BaseEnemyControl* enemy) {
    // A cross-cast: the two types are unrelated, so it yields null for an enemy that isn't ranged,
    // and the hit event then does nothing.
    controller = dynamic_cast<IEnemyRangedAttackController*>(enemy);
    controllerEnemy = controller != nullptr ? enemy : nullptr;
    EnemyImportedAnimationActions::Bind(enemy);
}

void EnemyRangedBotAnimationActions::OnAttackHitEvent() {
    if (IEnemyRangedAttackController* bound = Controller()) bound->OnAnimationAttackHit();
}

}  // namespace game
