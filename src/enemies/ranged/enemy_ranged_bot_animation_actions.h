#pragma once

#include "enemies/enemy_imported_animation_actions.h"

namespace game {

class IEnemyRangedAttackController;

// The animation relay of a ranged enemy: the clip's "OnAttackHitEvent" fires the armed shot; the damage
// events reach the enemy as on every relay.
class EnemyRangedBotAnimationActions : public EnemyImportedAnimationActions {
public:
    // Keeps the controller and binds the relay to its enemy (to none for none).
    void Bind(IEnemyRangedAttackController* rangedBot);
    // Also takes the enemy's controller when the enemy is ranged.
    void Bind(BaseEnemyControl* enemy) override;
    void OnAttackHitEvent() override;

    // None once the enemy it belongs to is destroyed.
    IEnemyRangedAttackController* Controller() const { return controllerEnemy ? controller : nullptr; }

private:
    IEnemyRangedAttackController* controller = nullptr;
    // The controller's own enemy, whose life bounds the controller's.
    engine::Ref<BaseEnemyControl> controllerEnemy;
};

}  // namespace game
