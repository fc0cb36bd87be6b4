#pragma once

#include "core/state/game_state.h"
#include "engine/scene/behaviour.h"

namespace game {

// A component that shows the screens of one top-level state.
class GameStateBase : public engine::Behaviour {
public:
    // The state this component stands for; fixed by the concrete class.
    const GameState State;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    // OnEnter / OnExit with any failure contained.
    void TryEnter();
    void TryExit();

protected:
    explicit GameStateBase(GameState state) : State(state) {}
    GameStateBase(const GameStateBase& other) = default;
};

}  // namespace game
