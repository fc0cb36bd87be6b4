/*
 * Guards the opening of a pack's popup with a lookup by category, so a category without a popup is
 * logged and refused.
 */
#include "shop/offer_popup_factory.h"

#include "engine/platform/log.h"

namespace game {

bool OfferPopupFactory::Has(IAPCategory category) {
    return category != IAPCategory::None && GetModule(category) != nullptr;
}

bool OfferPopupFactory::TryOpen(IAPCategory category) {
    if (!Has(category)) {
        engine::Log::Error("OfferPopupFactory: pack {} has no offer popup; nothing is opened",
                           static_cast<int>(category));
        return false;
    }
    // Has has just found this module, so the pointer is not null here.
    GetModule(category)->Open();
    return true;
}

}  // namespace game
