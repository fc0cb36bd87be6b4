#pragma once

#include "shop/offer_popup_logic.h"

namespace game {

// The deluxe starter pack's popup, for whoever asks the offer-popup factory for its category.
class DeluxeStarterPackPopupLogic : public OfferPopupLogic {
public:
    DeluxeStarterPackPopupLogic() : OfferPopupLogic(IAPCategory::DeluxeStarterPack) {}

    // Queues the popup when there is a layer manager.
    void Open() override;
};

}  // namespace game
