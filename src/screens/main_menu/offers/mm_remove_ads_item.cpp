/*
 * Holds back a menu button until the first end-of-run interstitial, then leaves the decision to
 * the base's purchase check. A flag records which of the two reasons hid the button, and OnDisable
 * reads it to decide whether the main-menu listener is dropped.
 */
#include "screens/main_menu/offers/mm_remove_ads_item.h"

#include "screens/common/first_end_game_interstitial.h"
#include "services/end_game_interstitial_rules.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<>::Handler MMRemoveAdsInterstitialHandler(MMRemoveAdsItem* item) {
    return ActionSealed<>::Handler::Bind<&MMRemoveAdsItem::ShowAfterFirstInterstitial>(item);
}

}  // namespace

void MMRemoveAdsItem::Awake() {
    EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Register(MMRemoveAdsInterstitialHandler(this));
    MMOfferPackItem::Awake();
}

bool MMRemoveAdsItem::CheckCanDisplay() {
    if (!HasShownFirstEndGameInterstitial()) {
        // Set before hiding, because switching the object off can lead to OnDisable, which reads
        // the flag.
        hiddenBeforeFirstInterstitial = true;
        SetShown(false);
        return false;
    }
    // Cleared before the base check, so a hide caused by a purchase drops the listener as usual.
    hiddenBeforeFirstInterstitial = false;
    if (!MMOfferPackItem::CheckCanDisplay()) return false;
    // The base check hides but does not show, so the button is switched on here.
    SetShown(true);
    return true;
}

void MMRemoveAdsItem::OnEnable() {
    MMOfferPackItem::OnEnable();
    if (HasShownFirstEndGameInterstitial()) CheckCanDisplay();
}

void MMRemoveAdsItem::OnDisable() {
    if (!hiddenBeforeFirstInterstitial) MMOfferPackItem::OnDisable();
}

void MMRemoveAdsItem::OnDestroy() {
    EndGameInterstitialRules::OnFirstEndGameInterstitialShown.UnRegister(
        MMRemoveAdsInterstitialHandler(this));
    MMOfferPackItem::OnDestroy();
}

void MMRemoveAdsItem::OnButtonClick() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupRemoveAdsMainmenu();
}

}  // namespace game
