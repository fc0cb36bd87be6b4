#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/records/equipment_type.h"

namespace game {

// One equipment item's configuration.
struct EquipmentConfigSO {
    int Id = 0;
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
};

// The equipment configuration table.
class EquipmentDatabaseSO {
public:
    std::vector<std::shared_ptr<EquipmentConfigSO>> equipmentConfigs;

    // Rebuilds the lookup by id from present entries with an id of 1 or more; the first for an id wins.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The configuration of that id from the lookup; none when unknown.
    const EquipmentConfigSO* GetEquipment(int id) const;

private:
    std::unordered_map<int, const EquipmentConfigSO*> byId_;
    bool initialized_ = false;
};

}  // namespace game
