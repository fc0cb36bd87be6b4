#pragma once

#include "config/progression_unlock/progression_unlock_target_base.h"

namespace game {

// A milestone that unlocks a screen; the save's UnlockedProgressionLayers records it.
class LayerProgressionUnlockConfig : public ProgressionUnlockTargetBase {
public:
    LayerType TargetLayerType = LayerType::None;

    LayerProgressionUnlockConfig() : ProgressionUnlockTargetBase(ProgressionUnlockTargetType::Layer) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TargetLayerType", self.TargetLayerType);
    }

    ProgressionUnlockTargetType TargetType() const override { return ProgressionUnlockTargetType::Layer; }
    bool IsValid() const override { return TargetLayerType != LayerType::None; }
    // The layer's name without a trailing "Layer", lower-cased.
    std::string LegacyTargetKey() const override;
    std::string DescribeTarget() const override;
    bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const override;
    // Records the layer; a newly recorded challenge screen sends its unlock event.
    void OnMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, PlayerData* playerData) override;
    bool RepairCompletedStageUnlock(PlayerData* playerData) override;
    bool IsUnlockedByExistingPlayerData(const PlayerData* playerData) const override;
    bool ApplyLegacyMigrationUnlock(PlayerData* playerData) override;
    // Takes the legacy layer when one is given and none is set; the pet slot is ignored.
    void InitializeFromLegacy(LayerType legacyLayer, int legacyPetSlotIndex) override;

private:
    // True when the layer was newly appended.
    bool RecordLayer(PlayerData* playerData) const;
};

}  // namespace game
