#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// Base of the shop badges: whether something of the shop can be collected for free now. Never polled:
// evaluated when its badge is enabled and refreshed when the main menu initialises, the shop closes, a card
// pass changes, the save record is validated, gem rewards change and the energy data changes.
class ShopNotifyLogicBase : public NotifyLogicBase {
public:
    // Some card pass has its daily reward ready, whether or not the shop is unlocked.
    static bool HasPremiumReward();
    // The shop is unlocked and HasFreeInOffers holds.
    static bool HasOfferReward();
    // The free gem, a gem ad grant left (this may restart the gem quota and save) or an energy ad grant left.
    static bool HasFreeInOffers();

protected:
    using NotifyLogicBase::NotifyLogicBase;

    void OnAttach() override;
    void OnDetach() override;
};

class ShopNotifyLogic : public ShopNotifyLogicBase {
public:
    ShopNotifyLogic() : ShopNotifyLogicBase(NotifyKeyName::Shop) {}
    bool Evaluate() override { return HasPremiumReward() || HasOfferReward(); }
};

class ShopPremiumNotifyLogic : public ShopNotifyLogicBase {
public:
    ShopPremiumNotifyLogic() : ShopNotifyLogicBase(NotifyKeyName::ShopPremium) {}
    bool Evaluate() override { return HasPremiumReward(); }
};

class ShopOffersNotifyLogic : public ShopNotifyLogicBase {
public:
    ShopOffersNotifyLogic() : ShopNotifyLogicBase(NotifyKeyName::ShopOffers) {}
    bool Evaluate() override { return HasOfferReward(); }
};

}  // namespace game
