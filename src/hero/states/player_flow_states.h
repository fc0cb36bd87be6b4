#pragma once

#include <vector>

#include "hero/states/player_state.h"

namespace game {

class BaseEnemyControl;

// Makes every skill of the hero ready, then idles at once.
class PlayerSpawnState : public PlayerState {
public:
    using PlayerState::PlayerState;
    void Enter() override;
};

// Searches for targets every AttackSearchInterval (at least 0.01 s) while the animator is not blending, and
// turns to the best one when an action is ready for it.
class PlayerIdleState : public PlayerState {
public:
    explicit PlayerIdleState(PlayerControl& player);
    void Enter() override;
    void OnUpdate(float deltaTime) override;

private:
    std::vector<BaseEnemyControl*> targets;
    float searchTimer = 0;
};

// Idles once its time ran out; a time of 0 lasts one combat frame.
class PlayerRecoveryState : public PlayerState {
public:
    using PlayerState::PlayerState;
    void SetDuration(float duration) { remainingTime = duration; }
    void OnUpdate(float deltaTime) override;

private:
    float remainingTime = 0;
};

// Stops all combat and plays "Die"; left only by an undying revive or a new Init.
class PlayerDieState : public PlayerState {
public:
    using PlayerState::PlayerState;
    void Enter() override;
};

}  // namespace game
