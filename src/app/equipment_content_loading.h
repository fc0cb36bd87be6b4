#pragma once

#include <filesystem>

namespace game {

class ConfigHolder;

// Fills the holder's equipment catalogue ("EquipmentDatabase.json"), rarity definitions
// ("EquipmentRarityConfig.json"), slot progression ("EquipmentProgressionConfig.json"), sets
// ("EquipmentSetConfig.json") and mystery-shard odds ("MysteryShardConfig.json"); each stays unset when its
// file is missing or unfit.
void LoadEquipmentContent(ConfigHolder& holder, const std::filesystem::path& contentFolder);

}  // namespace game
