#pragma once

#include "core/state/game_state_base.h"

namespace game {

// Returns the run manager to its menu state and shows the main menu.
class MainMenuState : public GameStateBase {
public:
    // Set by the run screens when the run mode shows its own return screen: the next entry shows nothing.
    static inline bool SkipLayerOnce = false;

    MainMenuState() : GameStateBase(GameState::MainMenu) {}

    void OnEnter() override;
    void OnExit() override {}

private:
    static void OnMainMenuShown();
};

}  // namespace game
