#pragma once

#include "core/mono_singleton.h"
#include "run/gameplay_state.h"

namespace game {

// Owner of the run; exists once the main scene is loaded. Callers skip it when it does not exist.
class GameplayManager : public MonoSingleton<GameplayManager> {
public:
    GameplayState CurrentState() const { return state_; }
    void ChangeState(GameplayState state) { state_ = state; }

private:
    GameplayState state_ = GameplayState::MainMenu;
};

}  // namespace game
