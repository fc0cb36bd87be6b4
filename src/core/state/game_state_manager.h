#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/action_sealed.h"
#include "core/mono_singleton.h"
#include "core/state/game_state.h"
#include "core/state/game_state_base.h"
#include "engine/object.h"

namespace game {

// Holds the top-level state, switches the state components and tells listeners of every switch.
class GameStateManager : public MonoSingleton<GameStateManager> {
public:
    // Listeners of state switches, raised with the new state.
    static inline ActionSealed<GameState> OnGameStateChange;

    // The state components, one per state; read once, on the first lookup.
    std::vector<engine::Ref<GameStateBase>> gameStateBases;
    GameState CurrentGameState = GameState::None;

    // Exits the current state's component, enters the new one's and notifies; also when the state is the
    // current one.
    void PlayState(GameState state);
    // Sets the state only: no exit, no entry, no notification.
    void SetGameState(GameState state) { CurrentGameState = state; }
    // nullptr when no component stands for the state. Throws ArgumentException when two components stand
    // for the same state.
    GameStateBase* GetGameState(GameState state);
    bool IsState(GameState state) const { return CurrentGameState == state; }

private:
    std::optional<std::map<GameState, engine::Ref<GameStateBase>>> statesByKind_;
};

}  // namespace game
