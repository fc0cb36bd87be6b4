#pragma once

#include <functional>

namespace game {

// What the account flow asks of the game above it. The game's set-up fills the slots once; they are wiring,
// not state, so a new boot keeps them. Empty slots: no reload is started and none counts as running.
struct AccountSyncLinks {
    // Starts the game's reload from the loading scene on the save now on disk (GameReloader).
    std::function<void()> ReloadGame;
    std::function<bool()> IsGameReloading;

    static AccountSyncLinks& Get();
};

}  // namespace game
