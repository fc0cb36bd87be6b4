#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_required_products.h"

namespace game {

// Beside a row of the shop: shown while its offer pack may be displayed and none of its related products
// (productRequired) was bought; a related purchase hides it for good. Checked at each shop opening from its
// first frame on. Until InitVisibility runs (the screen's choice) it knows no related ids and follows the
// offer-pack rule alone. Main thread only.
class ShopStarterVisibilityAddon : public engine::Behaviour {
public:
    engine::ObjectLink<ShopItemLogic> logic;
    std::vector<IAPCategory> productRequired;
    engine::ObjectLink<ShopGroupBase> group;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("logic", self.logic);
        v.Member("productRequired", self.productRequired);
        v.Member("group", self.group);
    }

    std::set<std::string> requiredProductIds;
    bool initialized = false;

    // Once: the ids, a check, and the completion callbacks when productRequired is set and none was bought.
    void InitVisibility();
    void CheckVisibility();
    void OnShopInit() { CheckVisibility(); }
    void OnAnyProductPurchased();
    void UnregisterAllPurchaseCallbacks();

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    RequiredProductCallbacks callbacks_;
};

}  // namespace game
