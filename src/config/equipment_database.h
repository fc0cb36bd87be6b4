#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "data/records/equipment_type.h"

namespace game {

// One equipment item's configuration.
struct EquipmentConfigSO {
    int Id = 0;
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    // May be empty; views then show the type icon of the item's rarity.
    Sprite Icon{};
};

// The picture that stands for a random equipment of a rarity.
struct RandomEquipmentIconEntry {
    RarityType Rarity = RarityType::Common;
    Sprite Icon{};
};

// The picture of an equipment type at a rarity.
struct EquipmentTypeIconEntry {
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    RarityType Rarity = RarityType::Common;
    Sprite Icon{};
};

// The equipment configuration table. Main thread only: the first lookup builds the id map.
class EquipmentDatabaseSO {
public:
    std::vector<std::shared_ptr<EquipmentConfigSO>> equipmentConfigs;
    std::vector<RandomEquipmentIconEntry> randomEquipmentIcons;
    std::vector<EquipmentTypeIconEntry> equipmentTypeIcons;

    // Rebuilds the lookup by id from present entries with an id of 1 or more; the first for an id wins.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The configuration of that id (building the lookup when it was never built); none when unknown.
    const EquipmentConfigSO* GetEquipment(int id) const;
    // The first configured icon of the rarity; empty when none.
    Sprite GetRandomEquipmentIcon(RarityType rarity) const;
    // The first configured icon of the type and rarity; empty when none.
    Sprite GetEquipmentTypeIcon(game::EquipmentType type, RarityType rarity) const;

private:
    void BuildLookup() const;

    mutable std::unordered_map<int, const EquipmentConfigSO*> byId_;
    mutable bool initialized_ = false;
};

}  // namespace game
