#pragma once

#include "enemies/base_enemy_control.h"

namespace game {

// The plain melee enemy. A reset also restarts its idle state through an exit and a fresh entry.
class BasicEnemy : public BaseEnemyControl {
public:
    void ResetToBase() override;
};

// The plain animal enemy: the contract as it stands.
class BaseAnimalControl : public BaseEnemyControl {};

}  // namespace game
