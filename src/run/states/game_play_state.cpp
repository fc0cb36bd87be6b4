/*
 * Asks the layer manager for the in-run screens on entry; without a manager it only logs a
 * warning.
 */
#include "run/states/game_play_state.h"

#include "engine/platform/log.h"
#include "ui/layers/layer_manager.h"

namespace game {

void GamePlayState::OnEnter() {
    auto layers = LayerManager::Instance();
    if (!layers) {
        engine::Log::Warning("GamePlayState: no LayerManager; the in-run screens are not shown");
        return;
    }
    layers->ShowGamePlayLayer();
}

}  // namespace game
