/*
 * Switches between top-level states and finds the component for a state through a map built on
 * demand.
 */
#include "core/state/game_state_manager.h"

#include <fmt/format.h>

#include "core/exceptions.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The listener list is static and outlives any one manager, so it is emptied through a registered
// reset.
const engine::StaticResetRegistration kGameStateManagerReset{
    "GameStateManager.OnGameStateChange", [] { GameStateManager::OnGameStateChange.Clear(); }};

}  // namespace

void GameStateManager::PlayState(GameState state) {
    if (GameStateBase* old = GetGameState(CurrentGameState)) old->TryExit();
    // Set between exit and entry: OnExit still reads the old state, while OnEnter and the
    // listeners read the new one.
    CurrentGameState = state;
    if (GameStateBase* next = GetGameState(state)) next->TryEnter();
    OnGameStateChange.Invoke(state);
}

GameStateBase* GameStateManager::GetGameState(GameState state) {
    if (!statesByKind_) statesByKind_.emplace();
    auto& byKind = *statesByKind_;
    // Once the map has an entry, later edits of gameStateBases are not read; while it is empty,
    // each lookup scans the list again.
    if (byKind.empty()) {
        for (const engine::Ref<GameStateBase>& entry : gameStateBases) {
            GameStateBase* component = entry.Get();
            if (component == nullptr) continue;
            if (!byKind.emplace(component->State, entry).second) {
                throw ArgumentException(fmt::format("two state components stand for state {}",
                                                    static_cast<int>(component->State)),
                                        "gameStateBases");
            }
        }
    }
    auto found = byKind.find(state);
    return found != byKind.end() ? found->second.Get() : nullptr;
}

}  // namespace game
