/*
 * Maps development names and run outcomes to end-of-run screens and asks the layer manager to show
 * them. The name lookups return the same kinds of value that the two static overrides hold, and a
 * registered reset empties both overrides. Open handles the stand-alone win and lose screens and
 * falls back to a plain claim when the screen cannot be shown. OpenAbovePanel just shows a layer
 * and claims nothing.
 */
#include "screens/end_game/end_screen_choice.h"

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "screens/end_game/end_game_screen_layer.h"
#include "screens/run/end_game_claim_flow.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {

namespace {

// Both overrides are static, so a value set earlier would stay in force until this reset clears
// it.
const engine::StaticResetRegistration kEndScreenChoiceReset{"EndScreenChoice::Forced", [] {
                                                                EndScreenChoice::Forced.reset();
                                                                EndScreenChoice::AbovePanel.reset();
                                                            }};

}  // namespace

std::optional<LayerType> EndScreenChoice::FromName(std::string_view name) {
    if (name == "win") return LayerType::WingameLayer;
    if (name == "lose") return LayerType::LosegameLayer;
    return std::nullopt;
}

std::optional<EndScreenChoice::AbovePanelScreen> EndScreenChoice::AbovePanelFromName(std::string_view name) {
    if (name == "keep-playing") return AbovePanelScreen{LayerType::KeepPlayingLayer};
    if (name == "pre-lose") return AbovePanelScreen{LayerType::PopupPreLose};
    // Both panel names open the same layer and differ in the flag alone: "victory-panel" gives
    // true, "lose-panel" gives false.
    if (name == "victory-panel") return AbovePanelScreen{LayerType::EndGameLayer, true};
    if (name == "lose-panel") return AbovePanelScreen{LayerType::EndGameLayer, false};
    return std::nullopt;
}

LayerType EndScreenChoice::ForOutcome(bool isLoss) {
    return isLoss ? LayerType::LosegameLayer : LayerType::WingameLayer;
}

void EndScreenChoice::Open(LayerType screen, bool isLoss) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        engine::Log::Error("EndScreenChoice: no layer manager to open {}; the run is claimed plainly",
                           LayerTypeName(screen));
        EndGameClaimFlow::ClaimWithoutPanel(isLoss).Forget();
        return;
    }
    // Screen and outcome are captured by value, so the callback stays valid even if it runs after
    // Open has returned.
    const LayerGroupCallback onShown = [screen, isLoss](LayerGroup* group) {
        LayerBase* layer = nullptr;
        // Success needs the layer to be in the group and to be an EndGameScreenLayer, the class
        // that brings the claim buttons. A null group, a missing layer or another class under that
        // type ends in the plain claim below.
        if (group != nullptr && group->GetLayerBase(screen, layer) &&
            dynamic_cast<EndGameScreenLayer*>(layer) != nullptr)
            return;
        engine::Log::Error("EndScreenChoice: {} did not open; the run is claimed plainly",
                           LayerTypeName(screen));
        EndGameClaimFlow::ClaimWithoutPanel(isLoss).Forget();
    };
    if (screen == LayerType::LosegameLayer) {
        layers->ShowLosegameLayer(onShown);
    } else {
        layers->ShowWingameLayer(onShown);
    }
}

bool EndScreenChoice::OpenAbovePanel(const AbovePanelScreen& screen) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    // True means that the show call was made, not that the layer has appeared; other layer types
    // are logged and refused.
    switch (screen.Screen) {
        case LayerType::KeepPlayingLayer:
            layers->ShowKeepPlayingLayer({.CombatStats = EndGameClaimFlow::RunCombatStats(),
                                          .RewardMultiplier = EndGameClaimFlow::RunRewardMultiplier()});
            return true;
        case LayerType::PopupPreLose:
            layers->ShowPopupPreLose();
            return true;
        case LayerType::EndGameLayer:
            layers->ShowEndGameLayer({.IsWinMatch = screen.IsWinMatch});
            return true;
        default:
            engine::Log::Error("EndScreenChoice: {} does not open above the panel",
                               LayerTypeName(screen.Screen));
            return false;
    }
}

}  // namespace game
