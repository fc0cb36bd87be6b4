#pragma once

#include "core/iap_category.h"

namespace game {

// The shop's offer popups by pack: screens that sell a pack (the hero screen's unlock pack) ask here
// whether it can be opened. No pack has an offer popup yet, so every pack is answered as missing.
class OfferPopupFactory {
public:
    OfferPopupFactory() = delete;

    // An offer popup exists for the pack.
    static bool Has(IAPCategory category);
    // Opens the pack's offer popup when it exists; false (logged) when it does not.
    static bool TryOpen(IAPCategory category);
};

}  // namespace game
