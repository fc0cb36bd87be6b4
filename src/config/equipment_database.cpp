#include "config/equipment_database.h"

namespace game {

void EquipmentDatabaseSO::Initialize() {
    BuildLookup();
}

void EquipmentDatabaseSO::BuildLookup() const {
    byId_.clear();
    for (const auto& config : equipmentConfigs) {
        if (config && config->Id >= 1) byId_.emplace(config->Id, config.get());
    }
    initialized_ = true;
}

const EquipmentConfigSO* EquipmentDatabaseSO::GetEquipment(int id) const {
    if (!initialized_) BuildLookup();
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

Sprite EquipmentDatabaseSO::GetRandomEquipmentIcon(RarityType rarity) const {
    for (const RandomEquipmentIconEntry& entry : randomEquipmentIcons) {
        if (entry.Rarity == rarity) return entry.Icon;
    }
    return {};
}

Sprite EquipmentDatabaseSO::GetEquipmentTypeIcon(game::EquipmentType type, RarityType rarity) const {
    for (const EquipmentTypeIconEntry& entry : equipmentTypeIcons) {
        if (entry.EquipmentType == type && entry.Rarity == rarity) return entry.Icon;
    }
    return {};
}

}  // namespace game
