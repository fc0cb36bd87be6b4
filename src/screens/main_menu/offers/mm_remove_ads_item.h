#pragma once

#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's remove-ads button: hidden until the first end-of-run interstitial has shown, and shown
// the moment it has (without the menu opening again) unless remove-ads was bought; opens the main-menu
// remove-ads popup. While it waits for that interstitial a disable keeps its main-menu listener.
class MMRemoveAdsItem : public MMOfferPackItem {
public:
    // Hidden because no end-of-run interstitial has shown yet.
    bool hiddenBeforeFirstInterstitial = false;

    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    // Before the first interstitial (or without a save): hidden, false. After it: the purchase check, the
    // button shown when it passes.
    bool CheckCanDisplay() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    // Checks again each enable once the first interstitial has shown.
    void OnEnable() override;

    void ShowAfterFirstInterstitial() { CheckCanDisplay(); }
};

}  // namespace game
