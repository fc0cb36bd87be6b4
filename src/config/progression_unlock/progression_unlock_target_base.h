#pragma once

#include <string>

#include "config/progression_unlock/progression_unlock_target_type.h"
#include "core/data_with_option.h"
#include "ui/layers/layer_type.h"

namespace game {

struct PlayerData;
struct ProgressionMilestoneConfig;

// What a progression milestone unlocks. Each kind fixes its target type through its constructor.
class ProgressionUnlockTargetBase : public DataWithOption<ProgressionUnlockTargetType> {
public:
    virtual ProgressionUnlockTargetType TargetType() const = 0;
    virtual bool IsValid() const = 0;
    // A stable text naming the target in saves written before milestones had ids.
    virtual std::string LegacyTargetKey() const = 0;
    virtual std::string DescribeTarget() const = 0;
    virtual bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const = 0;
    // The localised condition that opens the milestone's pet slot: the stage after TargetStageId when the
    // target wave is the stage's last (or the stage has no waves), else the share of the stage's waves;
    // empty without a milestone or for a stage below 1.
    virtual std::string GetLockDescription(const ProgressionMilestoneConfig* milestone) const;
    // Records the unlock in the save (not saved here). Base: nothing.
    virtual void OnMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, PlayerData* playerData);
    // Records the unlock of a stage already completed silently; true when the save changed. Base: false.
    virtual bool RepairCompletedStageUnlock(PlayerData* playerData);
    virtual bool IsUnlockedByExistingPlayerData(const PlayerData* playerData) const;
    virtual bool ApplyLegacyMigrationUnlock(PlayerData* playerData);
    // Takes the target of an old milestone record. Base: nothing.
    virtual void InitializeFromLegacy(LayerType legacyLayer, int legacyPetSlotIndex);

protected:
    explicit ProgressionUnlockTargetBase(ProgressionUnlockTargetType targetType)
        : DataWithOption<ProgressionUnlockTargetType>(targetType) {}
};

}  // namespace game
