/*
 * Shows the victory or the lose panel for the given outcome and, on a win, pays the stage's gold
 * as part of the opening itself, with no button press needed.
 */
#include "screens/end_game/ui_end_game_layer.h"

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/run/end_game_claim_flow.h"

namespace game {

void UIEndGameLayer::InitData(const UIEndGameData& data) {
    EndGameLayerBase::InitData(data);
    // Cleared on each opening, so a loss, or a win without player data, reports 0 and not the
    // previous payout.
    paidStageGold_ = 0;
    VictoryPanel* victory = victoryPanel.Get();
    LosePanel* lose = losePanel.Get();
    if (victory != nullptr) victory->gameObject()->SetActive(data.IsWinMatch);
    if (lose != nullptr) lose->gameObject()->SetActive(!data.IsWinMatch);
    if (data.IsWinMatch) {
        // Paying comes before Show, which takes the amount, and happens even when no victory panel
        // is linked.
        PayStageAndAdvance();
        if (victory != nullptr) victory->Show(paidStageGold_);
    } else if (lose != nullptr) {
        lose->Show();
    }
}

void UIEndGameLayer::PayStageAndAdvance() {
    if (!DataManager::PlayerData) return;
    // The amount is fixed from the current LevelProgress before the stage advances. The later
    // steps are guarded one by one.
    paidStageGold_ = EndGameClaimFlow::StageWinGold(false, DataManager::PlayerData->LevelProgress);
    EndGameClaimFlow::RunGuarded("reset the stage gold",
                                 [] { DataManager::ResetStageGold(ActiveEvent::Yes, IsSave::No); });
    EndGameClaimFlow::RunGuarded("pay the stage gold", [this] {
        DataManager::ChangeGold(paidStageGold_, ActiveEvent::Yes, IsSave::No);
    });
    EndGameClaimFlow::RunGuarded("advance the stage", &EndGameClaimFlow::AdvanceToNextStage);
}

void UIEndGameLayer::OnCloned(const engine::CloneMap& clones) {
    EndGameLayerBase::OnCloned(clones);
    victoryPanel.Remap(clones);
    losePanel.Remap(clones);
}

}  // namespace game
