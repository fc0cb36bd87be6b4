#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/progression_unlock/progression_unlock_target_base.h"
#include "core/layer_type.h"

namespace game {

// One milestone of the feature-unlock progression bar: reached at a wave of a stage, it unlocks its target.
struct ProgressionMilestoneConfig {
    // Stable id; the save's unlock list stores it.
    int32_t MilestoneId = 1;
    // Localisation terms naming what the milestone unlocks; the description wins unless it is blank.
    std::string FeatureName;
    std::string Description;
    int32_t TargetStageId = 1;
    // 1-based wave of the target stage (below 1 counts as 1), used when TargetWaveId is blank.
    int32_t TargetWaveNumber = 1;
    // When not blank, names the wave by its WaveID (ignoring case) instead of the number.
    std::string TargetWaveId;
    bool ShowOnProgressBar = true;
    bool ShowOnBossLabel = true;
    ProgressionUnlockTargetType UnlockTargetType = ProgressionUnlockTargetType::Layer;
    // The target, of the class for UnlockTargetType; EnsureUnlockTarget makes it when missing or of
    // another kind, so it is a cache of the configured kind and the legacy fields.
    mutable std::shared_ptr<ProgressionUnlockTargetBase> unlockTarget;
    // The target of older configurations; kept mirroring the current target.
    mutable LayerType legacyTargetLayerType = LayerType::None;
    mutable int32_t legacyTargetPetSlotIndex = 1;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MilestoneId", self.MilestoneId);
        v.Member("FeatureName", self.FeatureName);
        v.Member("Description", self.Description);
        v.Member("TargetStageId", self.TargetStageId);
        v.Member("TargetWaveNumber", self.TargetWaveNumber);
        v.Member("TargetWaveId", self.TargetWaveId);
        v.Member("ShowOnProgressBar", self.ShowOnProgressBar);
        v.Member("ShowOnBossLabel", self.ShowOnBossLabel);
        v.Member("UnlockTargetType", self.UnlockTargetType);
        v.Member("unlockTarget", self.unlockTarget);
        v.Member("legacyTargetLayerType", self.legacyTargetLayerType);
        v.Member("legacyTargetPetSlotIndex", self.legacyTargetPetSlotIndex);
    }

    // The stored target when it is of the configured kind (its layer or slot copied to the legacy field);
    // otherwise a new one of that kind from the factory, started from the legacy fields. None when no class
    // serves the kind.
    ProgressionUnlockTargetBase* EnsureUnlockTarget() const;
    ProgressionUnlockTargetBase* UnlockTarget() const { return EnsureUnlockTarget(); }
    // The target when it is a T, else none.
    template <class T>
    T* GetUnlockTarget() const {
        return dynamic_cast<T*>(UnlockTarget());
    }
    // A target is set and its own settings are usable.
    bool HasValidUnlockTarget() const;

    // The layer target's screen; None for other kinds.
    LayerType TargetLayerType() const;
    // Stores the legacy layer; a value other than None turns the milestone into a layer milestone.
    void SetTargetLayerType(LayerType layer);
    // The pet-slot target's index, else the legacy one.
    int32_t TargetPetSlotIndex() const;
    void SetTargetPetSlotIndex(int32_t slotIndex);

    // MilestoneId in decimal.
    std::string StableId() const;
    // "unlock-<target key>-stage-<stage>-wave-<wave id or number>", as older saves named the unlock.
    std::string LegacyStringId() const;
};

}  // namespace game
