/*
 * Puts the run manager into its menu state before any screen work, then shows the main menu and
 * leaves the UI events and the Home tab to a callback passed with that request.
 */
#include "run/states/main_menu_state.h"

#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "run/gameplay_manager.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

void MainMenuState::OnEnter() {
    if (auto gameplay = GameplayManager::Instance()) gameplay->ChangeState(GameplayState::MainMenu);
    if (SkipLayerOnce) {
        // Cleared on use, so one request skips one entry. The skipped entry also misses the
        // callback's work.
        SkipLayerOnce = false;
        return;
    }
    auto layers = LayerManager::Instance();
    if (!layers) {
        engine::Log::Warning("MainMenuState: no LayerManager; the main menu is not shown");
        return;
    }
    layers->ShowMainMenuLayer([](LayerGroup*) { OnMainMenuShown(); });
}

void MainMenuState::OnMainMenuShown() {
    if (auto events = UIEventManager::Instance()) events->CheckRequireAndStart(true);
    if (GameEventBus::SetBottomBarTabActive) {
        GameEventBus::SetBottomBarTabActive(BottomBarTabType::Home, false);
    }
}

}  // namespace game
