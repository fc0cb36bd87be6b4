#pragma once

#include "core/state/game_state.h"
#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's stage-offer button: shown while the shop is unlocked and the current stage has an offer
// not yet bought; checked again on each return to the main menu and after a stage offer's purchase; opens
// the stage-offer popup.
class MMStageOffer : public MMOfferPackItem {
public:
    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    // The stage offer rule; the object follows the answer.
    bool CheckCanDisplay() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    // Checks again each enable once the first end-of-run interstitial has shown.
    void OnEnable() override;

    void ShowAfterFirstInterstitial(GameState state);
    // A stage offer was bought ("PurchaseStageOffer").
    void CheckDisPlayEvent() { CheckCanDisplay(); }
};

}  // namespace game
