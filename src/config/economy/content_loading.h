#pragma once

#include <filesystem>

namespace game {

class ConfigHolder;

// Fills the holder's economy, shop and profile configuration from the content folder's files, one per
// object ("CardPackSO.json", ...). An object whose file is missing or unfit stays unset.
void LoadEconomyContent(ConfigHolder& holder, const std::filesystem::path& contentFolder);

}  // namespace game
