#pragma once

#include <optional>
#include <string>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/multicast_delegate.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_event.h"
#include "screens/shop/shop_item_ui.h"

namespace game {

class ShopBundleVisibilityAddon;
class ShopWeekendSaleAddon;

// The logic of one product row of the shop: shows the catalogue entry of its category (name, price, first
// reward's quantity) through its view and buys it for the shop. It refreshes on language changes and when
// the store reports the product. Main thread only.
class ShopItemLogic : public engine::Behaviour {
public:
    IAPCategory category = IAPCategory::None;
    // The discounted product of a weekend sale.
    IAPCategory saleCategory = IAPCategory::None;
    engine::ObjectLink<ShopItemUI> view;
    // Optional: applied at creation and on language changes.
    engine::ObjectLink<ShopWeekendSaleAddon> weekendSaleAddon;
    // Optional: its ids are taken at creation, after the first refresh.
    engine::ObjectLink<ShopBundleVisibilityAddon> bundleVisibilityAddon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("category", self.category);
        v.Member("saleCategory", self.saleCategory);
        v.Member("view", self.view);
        v.Member("weekendSaleAddon", self.weekendSaleAddon);
        v.Member("bundleVisibilityAddon", self.bundleVisibilityAddon);
    }

    // After every refresh: the action first, then the screen's listeners.
    MulticastDelegate<> OnAfterRefreshData;
    engine::UIEvent<> OnAfterRefreshDataEvent;

    IAPCategory Category() const { return category; }
    IAPCategory SaleCategory() const { return saleCategory; }
    IAPCategory PaymentCategory() const { return ResolvePaymentCategory(category); }
    // The category as configured, recorded at creation.
    IAPCategory OriginalCategory = IAPCategory::None;
    // The entry last looked up; none when the catalogue has none.
    std::optional<IAPProduct> ProductInfo;

    void InitData();
    void RefreshData();
    // Changes the product without refreshing the texts.
    void SetCategory(IAPCategory newCategory);
    void SetPurchaseInteractable(bool interactable);
    void OnReceivePackInfoFromStore(std::string productId);
    void OnLanguageChanged(std::string language);
    // The button: buys ProductInfo with the placement "shop".
    void OnPurchase();
    // The category whose product is shown and bought; the row's own here.
    virtual IAPCategory ResolvePaymentCategory(IAPCategory itemCategory) const;

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
