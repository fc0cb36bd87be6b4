#pragma once

#include "core/data_with_option.h"
#include "core/iap_category.h"

namespace game {

// Opens the popup that sells one pack; the offer-popup factory keeps one per category.
class OfferPopupLogic : public DataWithOption<IAPCategory> {
public:
    explicit OfferPopupLogic(IAPCategory category) : DataWithOption(category) {}

    IAPCategory Category() const { return type; }
    virtual void Open() = 0;
};

}  // namespace game
