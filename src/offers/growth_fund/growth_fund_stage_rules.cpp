/*
 * Decides whether the stage screen opens by itself, from one saved number: the player stage it was
 * last counted as shown for. Showing and skipping both raise that number to LevelDisplay, so the
 * next chance comes when LevelDisplay passes it.
 */
#include "offers/growth_fund/growth_fund_stage_rules.h"

#include "data/data_manager.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void GrowthFundStageRules::SkipCurrentStage() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    // With 12 shown and LevelDisplay 12 nothing is saved; at 13 it goes on.
    if (record.GrowthFundShownStage >= record.LevelDisplay) return;
    record.GrowthFundShownStage = record.LevelDisplay;
    DataManager::SavePlayerData().Forget();
}

bool GrowthFundStageRules::TryToShow() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer) || !GrowthFundStageService::IsUnlocked())
        return false;
    // Rewards whose milestones are not reached yet also keep IsAllClaimed false, so the screen can
    // open with nothing to claim at that moment.
    if (GrowthFundStageService::IsAllClaimed() && !GrowthFundStageService::CanAdvanceGrowthFundStage())
        return false;
    if (!DataManager::PlayerData) return false;
    PlayerData& record = *DataManager::PlayerData;
    if (record.GrowthFundShownStage >= record.LevelDisplay) return false;
    record.GrowthFundShownStage = record.LevelDisplay;
    DataManager::SavePlayerData().Forget();
    layers->ShowPopupGrowthFundStage();
    return true;
}

}  // namespace game
