#pragma once

#include "engine/tasks/task.h"

namespace game {

// Restarts the game from the loading scene after the local save was replaced or wiped: the services that
// outlive scenes are detached, the start-up state forgotten, and the start runs again on the save on disk.
// Main thread only.
class GameReloader {
public:
    GameReloader() = delete;

    // Nothing while a reload runs. Completes when the loading scene has loaded (or failed to).
    static engine::Task<void> ReloadAsync();
    static bool IsReloading();
};

}  // namespace game
