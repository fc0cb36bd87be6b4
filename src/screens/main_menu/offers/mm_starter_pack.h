#pragma once

#include "core/state/game_state.h"
#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's starter-pack button: hidden until the starter pack's main-menu popup has shown once,
// while the pack may not be shown and once it was bought; checked again on each return to the main menu
// and the moment the popup first shows; opens the main-menu starter-pack popup.
class MMStarterPack : public MMOfferPackItem {
public:
    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    // The starter pack rule, then the purchase check; the object follows the answer.
    bool CheckCanDisplay() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    // Checks again each enable once the first end-of-run interstitial has shown.
    void OnEnable() override;

    void ShowAfterFirstInterstitial(GameState state);
    void OnStarterPackFirstShown() { CheckCanDisplay(); }
};

}  // namespace game
