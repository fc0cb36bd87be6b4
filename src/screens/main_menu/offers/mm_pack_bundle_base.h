#pragma once

#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// A main-menu button of an offer pack: shown exactly while the offer packs' rule lets its pack be
// displayed, re-checked whenever the sequence takes a pack and after its purchases. Main thread only.
class MMPackBundleBase : public MMOfferPackItem {
public:
    void SetupOfferPackData() override { SetupStarterPackData(); }
    void ActionRewardIAPCompleteOverride() override { SetupStarterPackData(); }

    // Shown exactly when OfferPackManager::CanShowPackBundle holds for iapCategory (hidden without the
    // manager).
    void SetupStarterPackData();
};

}  // namespace game
