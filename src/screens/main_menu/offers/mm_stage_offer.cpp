/*
 * Shows a menu button by the stage offer rules, which are asked again at every check because the
 * current stage can change between visits to the menu. State changes and the purchase event are
 * heard from creation to destruction, also while the button is hidden.
 */
#include "screens/main_menu/offers/mm_stage_offer.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/state/game_state_manager.h"
#include "screens/common/first_end_game_interstitial.h"
#include "shop/offers/stage_offer_rules.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler MMStageOfferStateHandler(MMStageOffer* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMStageOffer::ShowAfterFirstInterstitial>(item);
}

engine::Action MMStageOfferPurchaseHandler(MMStageOffer* item) {
    return engine::Action::Bind<&MMStageOffer::CheckDisPlayEvent>(item);
}

}  // namespace

void MMStageOffer::Awake() {
    GameStateManager::OnGameStateChange.Register(MMStageOfferStateHandler(this));
    EventManager::Register(EventName::PurchaseStageOffer, MMStageOfferPurchaseHandler(this));
    MMOfferPackItem::Awake();
}

bool MMStageOffer::CheckCanDisplay() {
    // All three must hold: a current stage whose offer is bought hides the button, and a later
    // stage with an unbought offer shows it again. The base's product ids play no part.
    const bool shown = StageOfferRules::IsUnlockShop() && StageOfferRules::HasOfferForCurrentStage() &&
                       !StageOfferRules::IsPurchaseCurrentStage();
    SetShown(shown);
    return shown;
}

void MMStageOffer::OnEnable() {
    MMOfferPackItem::OnEnable();
    // This test covers the check made on enabling; the creation step, the state change and the
    // purchase event check without it.
    if (HasShownFirstEndGameInterstitial()) CheckCanDisplay();
}

void MMStageOffer::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(MMStageOfferStateHandler(this));
    EventManager::UnRegister(EventName::PurchaseStageOffer, MMStageOfferPurchaseHandler(this));
    MMOfferPackItem::OnDestroy();
}

void MMStageOffer::OnButtonClick() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupStageOfferMainmenu();
}

void MMStageOffer::ShowAfterFirstInterstitial(GameState state) {
    if (state == GameState::MainMenu) CheckCanDisplay();
}

}  // namespace game
