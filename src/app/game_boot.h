#pragma once

#include <filesystem>

namespace app {

// Assembles the long-lived game objects the main job needs before the first scene: the configuration
// holder with the built-in content, the save, and the remote data check.
void BootGame(const std::filesystem::path& contentFolder);

// True once the remote data check has ended (it never needs the network to end).
bool RemoteDataCheckEnded();

}  // namespace app
