#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The main menu's starter-pack purchase popup; it closes itself once its product's purchase completes.
// Main thread only.
class UIPopupStarterPackMainMenu : public LayerBase {
public:
    static constexpr const char* kPlacement = "shop";
    static constexpr const char* kBuyButtonName = "ButtonBuy";
    static constexpr const char* kCostTextName = "txtCost";

    // Found by the child names above when not set.
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Text> costText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buyButton", self.buyButton);
        v.Member("costText", self.costText);
    }

    UIPopupStarterPackMainMenu() : LayerBase(LayerType::PopupStarterPackMainMenu) {}

    void InitData() override;
    void ShowLayerAsync() override;
    // Takes the product's id and price again and moves the purchase registration along.
    void RefreshProductData();
    void BuyStarterPack();
    // Closes the popup's group when it is the top one.
    void CloseAfterStarterPackPurchase();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void RegisterPurchaseCompleteAction();

    std::string currentProductId_;
    std::string registeredProductId_;
};

}  // namespace game
