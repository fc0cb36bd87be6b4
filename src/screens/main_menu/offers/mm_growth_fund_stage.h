#pragma once

#include "core/state/game_state.h"
#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's growth fund button: shown while some fund is unlocked, whether or not its product was
// bought; checked again on each enable and each return to the main menu; opens the entry popup.
class MMGrowthFundStage : public MMOfferPackItem {
public:
    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    // The object follows HasUnlockedFund.
    bool CheckCanDisplay() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    void OnEnable() override;

    // Some fund kind with a class reports itself unlocked.
    static bool HasUnlockedFund();
    void OnGameStateChanged(GameState state);
};

}  // namespace game
