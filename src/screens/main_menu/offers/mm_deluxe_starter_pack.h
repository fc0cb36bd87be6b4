#pragma once

#include "core/state/game_state.h"
#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's deluxe starter pack button: shown while the pack is open, configured and has days left
// to claim (on offer, or bought and running); its badge shows while a day is claimable. It checks itself
// when enabled, on every return to the main menu and on every change of the pack; it opens the pack's
// popup.
class MMDeluxeStarterPack : public MMOfferPackItem {
public:
    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    bool CheckCanDisplay() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    void OnEnable() override;

    void OnGameStateChanged(GameState state);
    void RefreshDisplay() { CheckCanDisplay(); }
};

}  // namespace game
