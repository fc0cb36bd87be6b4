#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/shop/shop_item_logic.h"

namespace game {

// Beside a remove-ads row of the shop (on the row or its buy button): its object shows exactly while ads
// are not removed, checked at its first frame, at each shop opening and after any purchase; the row's own
// purchase may also close the screen (hideLastGroup). Main thread only.
class ShopRemoveAdsAddon : public engine::Behaviour {
public:
    engine::ObjectLink<ShopItemLogic> logic;
    bool hideLastGroup = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("logic", self.logic);
        v.Member("hideLastGroup", self.hideLastGroup);
    }

    void CheckShowButton();
    // The row's product id; empty without the row or its product.
    std::string GetProductID() const;
    void OnShopInit() { CheckShowButton(); }
    void OnPurchaseSuccess(IAPProduct product);
    void OnRemoveAdsPurchased();

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string registeredProductId_;
};

}  // namespace game
