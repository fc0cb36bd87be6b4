#pragma once

#include <filesystem>

namespace game {

// Everything the game needs before its first scene: the built-in configuration, the long-lived managers
// (kept across scene loads), the sources of settings and ids, and the contents of the loading and main
// scenes. Loading S_Loading afterwards runs the start of the game.
void SetUpGame(const std::filesystem::path& contentFolder);

}  // namespace game
