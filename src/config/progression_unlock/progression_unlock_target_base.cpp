#include "config/progression_unlock/progression_unlock_target_base.h"

namespace game {

void ProgressionUnlockTargetBase::OnMilestoneUnlocked(const ProgressionMilestoneConfig&, PlayerData*) {}

bool ProgressionUnlockTargetBase::RepairCompletedStageUnlock(PlayerData*) {
    return false;
}

bool ProgressionUnlockTargetBase::IsUnlockedByExistingPlayerData(const PlayerData*) const {
    return false;
}

bool ProgressionUnlockTargetBase::ApplyLegacyMigrationUnlock(PlayerData*) {
    return false;
}

void ProgressionUnlockTargetBase::InitializeFromLegacy(LayerType, int) {}

}  // namespace game
