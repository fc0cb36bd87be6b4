#include "offers/growth_fund_stage_rules.h"

#include "data/data_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

void GrowthFundStageRules::SkipCurrentStage() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    if (record.GrowthFundShownStage == record.LevelDisplay) return;
    record.GrowthFundShownStage = record.LevelDisplay;
    DataManager::SavePlayerData().Forget();
}

bool GrowthFundStageRules::TryToShow() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer) || !DataManager::PlayerData) return false;
    // The fund's stages, unlock and claims do not exist yet: it counts as locked and never opens.
    return false;
}

}  // namespace game
