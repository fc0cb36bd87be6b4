/*
 * Gives a player the unlocks of progression milestones whose target stage is already completed.
 * The overload with a flag works on the current record and may start a save, while the other
 * changes only the record it is given. Running it again adds no milestone id twice.
 */
#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "data/data_manager.h"

namespace game {

bool DataManager::RepairCompletedStageFeatureUnlocks(bool saveIfChanged) {
    if (!PlayerData) return false;
    const bool changed = RepairCompletedStageFeatureUnlocks(*PlayerData);
    if (changed && saveIfChanged) SavePlayerData().Forget();
    return changed;
}

bool DataManager::RepairCompletedStageFeatureUnlocks(game::PlayerData& record) {
    if (record.LevelDisplay <= 1) return false;
    auto holder = ConfigHolder::Instance();
    if (!holder) return false;
    const ProgressionBarConfigSO* config = holder->ProgressionBarConfigSO.get();
    const std::shared_ptr<StageDatabaseSO> stages = holder->ActiveStageDatabase();
    // Nothing in the record has been touched up to here, so missing configuration leaves it
    // unchanged.
    if (!config || !stages || !config->Milestones) return false;

    if (!record.UnlockedProgressionMilestoneIds) record.UnlockedProgressionMilestoneIds.emplace();
    if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
    std::vector<int32_t>& unlocked = *record.UnlockedProgressionMilestoneIds;
    // LevelDisplay is one ahead of the last completed stage: at 5, milestones for stages 1 to 4
    // qualify.
    const int32_t lastCompletedStage = record.LevelDisplay - 1;
    bool changed = false;
    for (const auto& milestone : *config->Milestones) {
        if (!milestone || milestone->MilestoneId <= 0) continue;
        if (milestone->TargetStageId < 1 || milestone->TargetStageId > lastCompletedStage) continue;
        if (!milestone->HasValidUnlockTarget()) continue;
        if (!ProgressionBarConfigSO::TryGetTargetEnemyKills(milestone.get(), stages.get())) continue;
        if (std::find(unlocked.begin(), unlocked.end(), milestone->MilestoneId) == unlocked.end()) {
            unlocked.push_back(milestone->MilestoneId);
            changed = true;
        }
        // Runs even when the milestone id was already listed, so an unlock missing behind a
        // recorded id is still repaired.
        if (milestone->UnlockTarget() && milestone->UnlockTarget()->RepairCompletedStageUnlock(&record))
            changed = true;
    }
    return changed;
}

}  // namespace game
