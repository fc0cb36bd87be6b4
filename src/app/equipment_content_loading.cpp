/*
 * Loads six equipment objects from the content folder and assigns each to its field of the
 * configuration holder.
 */
#include "app/equipment_content_loading.h"

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "config/equipment_set_config_so.h"
#include "config/equipment_visual_config_so.h"
#include "equipment/mystery_shard_config_so.h"

namespace game {

// The fields are overwritten with whatever their loads return, so a second call does not keep the
// objects of the first.
void LoadEquipmentContent(ConfigHolder& holder, const std::filesystem::path& contentFolder,
                          const engine::MeshLookup& findMesh) {
    holder.EquipmentDatabase = LoadContentObject<EquipmentDatabaseSO>(contentFolder, "EquipmentDatabase");
    holder.EquipmentRarityConfig =
        LoadContentObject<EquipmentRarityConfigSO>(contentFolder, "EquipmentRarityConfig");
    holder.EquipmentProgressionConfig =
        LoadContentObject<EquipmentProgressionConfigSO>(contentFolder, "EquipmentProgressionConfig");
    holder.EquipmentSetConfig = LoadContentObject<EquipmentSetConfigSO>(contentFolder, "EquipmentSetConfig");
    holder.MysteryShardConfig = LoadContentObject<MysteryShardConfigSO>(contentFolder, "MysteryShardConfig");
    // The looks have a loader of their own because they also need findMesh; the five loads above
    // need only the folder and the file name.
    holder.EquipmentVisualConfig =
        EquipmentVisualConfigSO::Load(contentFolder, "EquipmentVisualConfig", findMesh);
}

}  // namespace game
