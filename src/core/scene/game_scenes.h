#pragma once

namespace game {

// Registers the builders of the game's scenes and of the loading scene with the current host.
void RegisterGameScenes();

}  // namespace game
