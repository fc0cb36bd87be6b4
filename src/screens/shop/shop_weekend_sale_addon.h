#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_item_ui.h"

namespace game {

// Beside a logic row of the shop: on weekend-sale days the row sells its discounted twin (saleCategory),
// with the sale tag and the rate ("{0} {1:N0}%", the term "sale"). Sale type 1 applies on every sale day;
// type 2 until the twin was bought in the current week, after which the row's next application shows the
// normal product; other types, a row without a twin and a twin without a catalogue entry change nothing.
// Applied by its row at creation and on language changes. Main thread only.
class ShopWeekendSaleAddon : public engine::Behaviour {
public:
    // The rate's format: {0} the localised "sale", {1} the product's SaleRate.
    static constexpr const char* kSaleRateFormat = "{0} {1:N0}%";
    static constexpr const char* kSaleTerm = "sale";

    engine::ObjectLink<ShopItemLogic> logic;
    engine::ObjectLink<ShopItemUI> view;
    engine::ObjectLink<ShopGroupBase> group;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("logic", self.logic);
        v.Member("view", self.view);
        v.Member("group", self.group);
    }

    void ApplyWeekendSale();
    // Sale type above 0, today a sale day, and the row's twin exists in the catalogue.
    bool IsWeekendSaleAvailable() const;
    bool ShouldApplySale() const;
    // Under type 2 while the sale is on the row and not yet bought this week: follows the twin's purchase.
    void RegisterPurchaseCallback();
    void OnWeekendSalePurchaseComplete();
    // A sale was bought this week: the sale is applied again (under type 2 the row returns to its own
    // product) and the row refreshed.
    void OnBuyWeekendSaleThisWeek();
    void Subscribe();
    void Unsubscribe();
    bool subscribed() const { return subscribed_; }

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool subscribed_ = false;
};

}  // namespace game
