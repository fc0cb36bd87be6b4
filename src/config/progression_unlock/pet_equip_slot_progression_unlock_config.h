#pragma once

#include <cstdint>

#include "config/progression_unlock/progression_unlock_target_base.h"

namespace game {

// A milestone that opens a pet slot (0 to 2); open while the pet system says so.
class PetEquipSlotProgressionUnlockConfig : public ProgressionUnlockTargetBase {
public:
    int32_t TargetPetSlotIndex = 1;

    PetEquipSlotProgressionUnlockConfig()
        : ProgressionUnlockTargetBase(ProgressionUnlockTargetType::PetEquipSlot) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TargetPetSlotIndex", self.TargetPetSlotIndex);
    }

    ProgressionUnlockTargetType TargetType() const override {
        return ProgressionUnlockTargetType::PetEquipSlot;
    }
    bool IsValid() const override { return TargetPetSlotIndex >= 0 && TargetPetSlotIndex <= 2; }
    // "pet-slot-" and the index.
    std::string LegacyTargetKey() const override;
    // "PetEquipSlot #" and the one-based slot number.
    std::string DescribeTarget() const override;
    bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const override;
    // Takes the legacy index clamped to 0..2; the layer is ignored.
    void InitializeFromLegacy(LayerType legacyLayer, int legacyPetSlotIndex) override;
};

}  // namespace game
