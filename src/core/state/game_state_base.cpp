/*
 * Runs a state's enter and exit hooks through a guarded call, each under its own label.
 */
#include "core/state/game_state_base.h"

#include "engine/scene/guarded_call.h"

namespace game {

void GameStateBase::TryEnter() {
    engine::GuardedCall("Game state enter", [this] { OnEnter(); });
}

void GameStateBase::TryExit() {
    engine::GuardedCall("Game state exit", [this] { OnExit(); });
}

}  // namespace game
