#pragma once

#include "core/state/game_state_base.h"

namespace game {

// Shows the in-run screens.
class GamePlayState : public GameStateBase {
public:
    GamePlayState() : GameStateBase(GameState::InGame) {}

    void OnEnter() override;
    void OnExit() override {}
};

}  // namespace game
