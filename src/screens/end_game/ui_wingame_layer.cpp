#include "screens/end_game/ui_wingame_layer.h"

#include "screens/run/end_game_claim_flow.h"

namespace game {

void UIWingameLayer::AdvanceToNextStage() {
    EndGameClaimFlow::AdvanceToNextStage();
}

// The stage gold the run paid is cleared with the return, as after the HUD's panel.
void UIWingameLayer::ReturnToMenuAfterClaim() {
    EndGameClaimFlow::ReturnToMenu(false, true, {});
}

}  // namespace game
