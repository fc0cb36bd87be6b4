#pragma once

#include <filesystem>

#include "engine/fx/mesh_renderer_content.h"

namespace game {

class ConfigHolder;

// Fills the holder's equipment catalogue ("EquipmentDatabase.json"), rarity definitions
// ("EquipmentRarityConfig.json"), slot progression ("EquipmentProgressionConfig.json"), sets
// ("EquipmentSetConfig.json"), mystery-shard odds ("MysteryShardConfig.json") and the worn items' looks
// ("EquipmentVisualConfig.json", its meshes found through findMesh: the arena's, whose model they dress);
// each stays unset when its file is missing or unfit.
void LoadEquipmentContent(ConfigHolder& holder, const std::filesystem::path& contentFolder,
                          const engine::MeshLookup& findMesh = {});

}  // namespace game
