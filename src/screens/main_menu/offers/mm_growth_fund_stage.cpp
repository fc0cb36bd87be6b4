/*
 * Shows a menu button while at least one growth fund is unlocked. Enabling, a return to the main
 * menu and the base's own checks all lead to CheckCanDisplay, which scans the fund kinds again.
 * The state subscription lasts from creation to destruction, so it also reaches a hidden button.
 */
#include "screens/main_menu/offers/mm_growth_fund_stage.h"

#include <memory>

#include "core/state/game_state_manager.h"
#include "offers/growth_fund/growth_fund_factory.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler MMGrowthFundStateHandler(MMGrowthFundStage* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMGrowthFundStage::OnGameStateChanged>(item);
}

}  // namespace

void MMGrowthFundStage::Awake() {
    GameStateManager::OnGameStateChange.Register(MMGrowthFundStateHandler(this));
    MMOfferPackItem::Awake();
}

bool MMGrowthFundStage::CheckCanDisplay() {
    const bool shown = HasUnlockedFund();
    SetShown(shown);
    return shown;
}

bool MMGrowthFundStage::HasUnlockedFund() {
    for (GrowthFundType type : kAllGrowthFundTypes) {
        // Kinds the factory does not know are skipped before one is requested.
        if (!GrowthFundFactory::Has(type)) continue;
        // The fund object lives for one pass of the loop; the scan stops at the first unlocked
        // one.
        const std::unique_ptr<GrowthFundBase> fund = GrowthFundFactory::Get(type);
        if (fund && fund->IsUnlocked()) return true;
    }
    return false;
}

void MMGrowthFundStage::OnEnable() {
    MMOfferPackItem::OnEnable();
    CheckCanDisplay();
}

void MMGrowthFundStage::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(MMGrowthFundStateHandler(this));
    MMOfferPackItem::OnDestroy();
}

void MMGrowthFundStage::OnButtonClick() {
    MMOfferPackItem::OnButtonClick();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowPopupGrowthFund();
}

void MMGrowthFundStage::OnGameStateChanged(GameState state) {
    if (state == GameState::MainMenu) CheckCanDisplay();
}

}  // namespace game
