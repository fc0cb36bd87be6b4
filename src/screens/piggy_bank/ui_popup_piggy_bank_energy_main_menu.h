#pragma once

#include <optional>
#include <string>

#include "config/sprite.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "ui/layers/layer_base.h"

namespace game {

// The energy piggy bank's popup: the fill, the payout and the price, and the buy button once the bank is
// full (a locked button before). The payout is granted by the purchase itself, in its claim and its reward
// popup, whether or not this popup is open; the popup only redraws and closes once the purchase completes.
// Redrawn on show, on every change of the bank and on a language change. Every widget is optional.
// Main thread only.
class UIPopupPiggyBankEnergyMainMenu : public LayerBase {
public:
    static constexpr const char* kBuyButtonName = "ButtonBuy";
    static constexpr const char* kCostTextName = "txtCost";
    static constexpr const char* kBuyPlacement = "shop";

    UIPopupPiggyBankEnergyMainMenu() : LayerBase(LayerType::PopupPiggyBankEnergy) {}

    IAPCategory piggyBankCategory = IAPCategory::PiggyBankEnergy;
    // Found by name when unset.
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Button> lockedButton;
    // Found by name when unset.
    engine::ObjectLink<engine::Text> costText;
    engine::ObjectLink<engine::Text> lockedCostText;
    engine::ObjectLink<engine::Text> discountPercentText;
    engine::ObjectLink<engine::Text> lockedDiscountPercentText;
    engine::ObjectLink<engine::Image> piggyIconImage;
    Sprite piggyLockedSprite;
    Sprite piggyReadySprite;
    engine::ObjectLink<engine::Image> progressFillImage;
    engine::ObjectLink<engine::Text> progressText;
    // Points, maximum.
    std::string progressFormat = "{0}/{1}";
    engine::ObjectLink<engine::Text> detailText;
    // Argument: the points still missing.
    std::string detailNotFullTerm = "energy_bank_not_full";
    // Argument: the payout's quantity.
    std::string detailFullTerm = "energy_bank_full";
    engine::ObjectLink<UIItemTemplate> rewardItem;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("piggyBankCategory", self.piggyBankCategory);
        v.Member("buyButton", self.buyButton);
        v.Member("lockedButton", self.lockedButton);
        v.Member("costText", self.costText);
        v.Member("lockedCostText", self.lockedCostText);
        v.Member("discountPercentText", self.discountPercentText);
        v.Member("lockedDiscountPercentText", self.lockedDiscountPercentText);
        v.Member("piggyIconImage", self.piggyIconImage);
        v.Member("piggyLockedSprite", self.piggyLockedSprite);
        v.Member("piggyReadySprite", self.piggyReadySprite);
        v.Member("progressFillImage", self.progressFillImage);
        v.Member("progressText", self.progressText);
        v.Member("progressFormat", self.progressFormat);
        v.Member("detailText", self.detailText);
        v.Member("detailNotFullTerm", self.detailNotFullTerm);
        v.Member("detailFullTerm", self.detailFullTerm);
        v.Member("rewardItem", self.rewardItem);
    }

    const std::string& currentProductId() const { return currentProductId_; }
    const std::string& registeredProductId() const { return registeredProductId_; }
    // A press was sent to the store and its purchase has not succeeded yet.
    bool purchaseUnderway() const { return purchaseUnderway_; }

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    void ChangeVisual();
    // Sends the bank's product to the store once the bank is full; a press while one is under way, or on
    // a stale screen of a bank not full, does nothing.
    void BuyPiggyBank();
    void BuyPiggyBankSuccess(IAPProduct product);
    // Run by the purchase manager once a purchase of the product is written and its reward popup closed.
    void CloseAfterPurchase();
    void OnLanguageChanged(std::string language);

    void RefreshProductData();
    void RegisterPurchaseCompleteAction();
    void RefreshPiggyIcon(bool full);
    void RefreshBuyButton(bool full);
    void RefreshProgress();
    void RefreshDetail(bool full);
    void RefreshReward(bool full);
    void RefreshDiscount(const std::optional<IAPProduct>& product);
    // The first item of the bank's payout now; none when it pays nothing.
    static RewardItemPtr GetCurrentReward();
    static void SetDiscount(engine::Text* text, bool show, float rate);

    // The first child component of the kind, inactive children included, on an object of that name.
    template <typename T>
    T* FindComponentByName(const std::string& name) const {
        for (T* component : gameObject()->GetComponentsInChildren<T>(true)) {
            if (component->gameObject()->name() == name) return component;
        }
        return nullptr;
    }

    void Awake() override;
    void OnDestroy() override;
    void OnStackClear() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string currentProductId_;
    std::string registeredProductId_;
    bool purchaseUnderway_ = false;
};

}  // namespace game
