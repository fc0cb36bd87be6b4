#pragma once

#include "core/cache_factory_generic.h"
#include "core/iap_category.h"
#include "core/product_list.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_popup_logic.h"
#include "shop/offer_popup_logic.h"

namespace game {

// Every pack popup opener, the first listed for a category winning it.
template <>
struct ProductList<OfferPopupLogic> : Products<OfferPopupLogic, DeluxeStarterPackPopupLogic> {};

// The shop's pack popups by category: screens that sell a pack (the hero screen's unlock pack) open it
// here. Main thread.
class OfferPopupFactory : public CacheFactoryGeneric<IAPCategory, OfferPopupLogic> {
public:
    OfferPopupFactory() = delete;

    // False for None; else whether a popup is filed under the category.
    static bool Has(IAPCategory category);
    // Opens the category's popup when Has; answers Has (false is logged).
    static bool TryOpen(IAPCategory category);
};

}  // namespace game
