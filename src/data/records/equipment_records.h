/*
 * Describes how owned equipment and the worn slots are saved. Each record lists its members to a
 * visitor through Describe, and the slot record points at an item by OwnerId rather than ItemId,
 * so two copies of one item stay distinct.
 */
#pragma once

#include <cstdint>

#include "core/rarity_type.h"
#include "data/records/equipment_type.h"
#include "data/records/record_types.h"

namespace game {

// One owned piece of equipment, identified by its owner id.
struct EquipmentItemSaveData {
    int64_t OwnerId = 0;
    int32_t ItemId = 0;
    // The type is written with game:: because the field has the same name and would otherwise hide
    // it inside the struct.
    game::RarityType RarityType = game::RarityType::Common;
    bool IsNew = false;
    int64_t AcquiredAtUnixMs = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    // Self is deduced, so a const record gives the visitor read-only members and a mutable one
    // gives it members it can fill.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("OwnerId", self.OwnerId);
        v.Member("ItemId", self.ItemId);
        v.Member("RarityType", self.RarityType);
        v.Member("IsNew", self.IsNew);
        v.Member("AcquiredAtUnixMs", self.AcquiredAtUnixMs);
    }
    bool operator==(const EquipmentItemSaveData&) const = default;
};

// The item worn in one slot (owner id 0 = empty) and the slot's level.
struct EquippedEquipmentSlotSaveData {
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    int64_t OwnerId = 0;
    // The level belongs to the slot, not to the item, so swapping the item leaves it as it was.
    int32_t Level = 1;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EquipmentType", self.EquipmentType);
        v.Member("OwnerId", self.OwnerId);
        v.Member("Level", self.Level);
    }
    bool operator==(const EquippedEquipmentSlotSaveData&) const = default;
};

}  // namespace game
