#pragma once

#include <cstdint>

#include "core/rarity_type.h"

namespace game {

// One opened chest: an equipment piece of a rarity, or (EquipmentId 0, and every reader takes an id below 0
// alike) an amount of rubies.
struct ChestOpenResult {
    int32_t EquipmentId = 0;
    RarityType Rarity = RarityType::Common;
    int32_t RubyAmount = 0;

    bool IsEquipment() const { return EquipmentId > 0; }
    static ChestOpenResult ForEquipment(int32_t equipmentId, RarityType rarity) {
        return {.EquipmentId = equipmentId, .Rarity = rarity};
    }
    static ChestOpenResult ForRuby(int32_t amount) { return {.RubyAmount = amount}; }

    bool operator==(const ChestOpenResult&) const = default;
};

}  // namespace game
