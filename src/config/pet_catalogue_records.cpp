/*
 * Checks pet catalogue records: which stats a bonus may raise, whether a slot's gate is open, and
 * whether a bonus definition is usable.
 */
#include "config/pet_catalogue_records.h"

#include <cmath>

#include "data/records/player_data.h"

namespace game {

bool IsPetBonusStat(StatsType stat) {
    const auto value = static_cast<int32_t>(stat);
    return (value >= 0 && value <= 8) || value == 10 || value == 11;
}

bool PetSlotConfig::IsStageWaveReached(const PlayerData* playerData) const {
    if (playerData == nullptr) return false;
    if (Stage < playerData->LevelDisplay) return true;
    // For a gate at stage 3, wave 5, a player on level 3 needs 5 waves recorded for stage 3. With
    // Wave at 0 the gate opens only once LevelDisplay passes Stage.
    return Wave >= 1 && Stage == playerData->CampaignWaveProgressStage &&
           playerData->CampaignWaveProgressCount >= Wave;
}

bool PetBonusDefinition::IsValid(int maxLevel) const {
    return IsPetBonusStat(Stat) && std::isfinite(Percent) && Percent >= 0 && RequiredLevel >= 5 &&
           RequiredLevel % 5 == 0 && RequiredLevel <= maxLevel;
}

// The finite test is needed because infinity would pass the comparison with 0.
bool PetEquippedBonusDefinition::IsValid() const {
    return IsPetBonusStat(Stat) && std::isfinite(Percent) && Percent > 0;
}

}  // namespace game
