#include "config/equipment_database.h"

namespace game {

void EquipmentDatabaseSO::Initialize() {
    byId_.clear();
    for (const auto& config : equipmentConfigs) {
        if (config && config->Id >= 1) byId_.emplace(config->Id, config.get());
    }
    initialized_ = true;
}

const EquipmentConfigSO* EquipmentDatabaseSO::GetEquipment(int id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

}  // namespace game
