/*
 * Describes a pet slot target, asks the pet system whether the slot is open, and takes over legacy
 * slot indices.
 */
#include "config/progression_unlock/pet_equip_slot_progression_unlock_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/progression_unlock/progression_unlock_links.h"

namespace game {

std::string PetEquipSlotProgressionUnlockConfig::LegacyTargetKey() const {
    return fmt::format("pet-slot-{}", TargetPetSlotIndex);
}

std::string PetEquipSlotProgressionUnlockConfig::DescribeTarget() const {
    // Players count from one, so index 1 reads "#2", while the key above keeps the raw index.
    return fmt::format("PetEquipSlot #{}", TargetPetSlotIndex + 1);
}

bool PetEquipSlotProgressionUnlockConfig::IsTargetUnlocked(const ProgressionMilestoneConfig&) const {
    const auto& open = ProgressionUnlockLinks::Get().IsPetSlotUnlocked;
    // While no pet system is linked, the slot counts as locked.
    return open && open(TargetPetSlotIndex);
}

void PetEquipSlotProgressionUnlockConfig::InitializeFromLegacy(LayerType, int legacyPetSlotIndex) {
    // Out-of-range values move to the nearest slot: -1 becomes 0 and 7 becomes 2.
    TargetPetSlotIndex = std::clamp(legacyPetSlotIndex, 0, 2);
}

}  // namespace game
