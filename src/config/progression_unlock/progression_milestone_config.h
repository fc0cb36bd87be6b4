#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/progression_unlock/progression_unlock_target_base.h"
#include "core/layer_type.h"

namespace game {

// One milestone of the feature-unlock progression bar: reached at a wave of a stage, it unlocks its target.
struct ProgressionMilestoneConfig {
    int32_t MilestoneId = 0;
    int32_t TargetStageId = 0;
    // 1-based wave of the target stage, used when TargetWaveId is blank.
    int32_t TargetWaveNumber = 0;
    std::string TargetWaveId;
    // Localisation terms naming what the milestone unlocks; the description wins unless it is blank.
    std::string Description;
    std::string FeatureName;
    ProgressionUnlockTargetType UnlockTargetType = ProgressionUnlockTargetType::Layer;
    std::shared_ptr<ProgressionUnlockTargetBase> unlockTarget;
    LayerType legacyTargetLayerType = LayerType::None;
    int32_t legacyTargetPetSlotIndex = 0;

    ProgressionUnlockTargetBase* UnlockTarget() const { return unlockTarget.get(); }
    // A target is set and its own settings are usable.
    bool HasValidUnlockTarget() const { return unlockTarget && unlockTarget->IsValid(); }
};

}  // namespace game
