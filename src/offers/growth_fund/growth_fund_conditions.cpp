/*
 * Compares a row's milestone with the campaign progress in the save record, read afresh on every
 * call, so an answer can change as soon as the record does.
 */
#include "offers/growth_fund/growth_fund_conditions.h"

#include "data/data_manager.h"

namespace game {

bool GrowthFundStageReachedCondition::IsCompleted(const PerGrowthFundStageModel& perGrowth) const {
    return DataManager::PlayerData && DataManager::PlayerData->LevelDisplay > perGrowth.conditionValue;
}

bool GrowthFundWaveReachedCondition::IsCompleted(const PerGrowthFundStageModel& perGrowth) const {
    if (!DataManager::PlayerData) return false;
    const PlayerData& record = *DataManager::PlayerData;
    // With conditionValue 5, a LevelDisplay of 6 is enough, whatever the wave record holds.
    if (record.LevelDisplay > perGrowth.conditionValue) return true;
    return record.CampaignWaveProgressStage == perGrowth.conditionValue &&
           record.CampaignWaveProgressCount >= perGrowth.conditionWave;
}

}  // namespace game
