#include "screens/end_game/ui_wingame_layer.h"

#include "data/data_manager.h"
#include "screens/run/end_game_claim_flow.h"
#include "shop/offers/stage_offer_rules.h"

namespace game {

bool UIWingameLayer::PrepareOpening() {
    if (!DataManager::PlayerData) return false;
    stageId_ = DataManager::PlayerData->LevelProgress;
    stageNumber_ = DataManager::PlayerData->LevelDisplay;
    return true;
}

void UIWingameLayer::AdvanceToNextStage() {
    EndGameClaimFlow::AdvanceToNextStage();
}

// The stage gold the run paid is cleared with the return, as after the HUD's panel.
void UIWingameLayer::ReturnToMenuAfterClaim() {
    StageOfferRules::ResetNextStage();
    EndGameClaimFlow::ReturnToMenu(true, true, {});
}

}  // namespace game
