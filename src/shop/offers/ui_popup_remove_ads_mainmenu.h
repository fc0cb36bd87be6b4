#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/offers/purchase_complete_registration.h"
#include "ui/layers/layer_base.h"

namespace game {

// The main menu's remove-ads popup: its price and buy button. It follows the remove-ads product with one
// purchase-complete callback, moved when the product id changes, and closes its group once remove-ads is
// bought while it is the popup on top. Main thread.
class UIPopupRemoveAdsMainmenu : public LayerBase {
public:
    static constexpr const char* kBuyButtonName = "ButtonBuy";
    static constexpr const char* kCostTextName = "txtCost";
    static constexpr const char* kBuyPlacement = "shop";

    UIPopupRemoveAdsMainmenu() : LayerBase(LayerType::PopupRemoveAdsMainmenu) {}

    // Set in the template, else found by name at creation.
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Text> costText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buyButton", self.buyButton);
        v.Member("costText", self.costText);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void InitData() override;
    void ShowLayerAsync() override;

    void RefreshProductData();
    void RegisterPurchaseCompleteAction();
    void BuyRemoveAds();
    void CloseAfterRemoveAdsPurchase();

    const std::string& removeAdsProductId() const { return removeAdsProductId_; }
    const std::string& registeredProductId() const { return purchaseComplete_.registeredProductId(); }

private:
    engine::Action CloseAction();

    std::string removeAdsProductId_;
    PurchaseCompleteRegistration purchaseComplete_;
};

}  // namespace game
