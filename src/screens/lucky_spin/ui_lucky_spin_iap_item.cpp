/*
 * Shows one store package in the shop and hands it to the buy callback when the button is pressed.
 * The caller supplies the price string, the purchase count and whether buying is allowed, while
 * the reward amounts come from the store product of the row's category. Setup keeps its own copy
 * of the package, which Buy passes on later.
 */
#include "screens/lucky_spin/ui_lucky_spin_iap_item.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "config/economy/iap_category_name.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

namespace game {

void UILuckySpinIapItem::Awake() {
    if (buyButton) buyButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinIapItem::Buy>(this));
}

void UILuckySpinIapItem::OnDestroy() {
    if (buyButton) buyButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinIapItem::Buy>(this));
}

void UILuckySpinIapItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    titleText.Remap(clones);
    rewardText.Remap(clones);
    gemRewardText.Remap(clones);
    priceText.Remap(clones);
    limitText.Remap(clones);
    buyButton.Remap(clones);
}

void UILuckySpinIapItem::Setup(const LuckySpinIapPackageConfig* package, const std::string& price,
                               int purchased, bool canPurchase, BuyCallback onBuy) {
    onBuy_ = std::move(onBuy);
    hasPackage_ = package != nullptr;
    package_ = hasPackage_ ? *package : LuckySpinIapPackageConfig{};
    // Without a package only the button changes; the texts keep what they showed before, and
    // hasPackage_ stops Buy.
    if (!hasPackage_) {
        if (buyButton) buyButton->SetInteractable(false);
        return;
    }
    const std::optional<IAPProduct> product = LuckySpinUIUtility::StoreProduct(category);
    // A category without a store product shows both amounts as zero.
    const int64_t gems = product ? LuckySpinUIUtility::SumOf(product->Rewards, RewardType::Gem) : 0;
    const int64_t tokens = product ? LuckySpinUIUtility::SumOf(product->Rewards, RewardType::SpinToken) : 0;
    if (titleText)
        titleText->SetText(package_.PackageId.empty() ? IAPCategoryName(category) : package_.PackageId);
    if (rewardText) rewardText->SetText(TextUtility::ToShortNumberString(tokens));
    if (gemRewardText) gemRewardText->SetText(TextUtility::ToShortNumberString(gems));
    if (priceText) priceText->SetText(price.empty() ? std::string(UnknownPrice) : price);
    if (limitText) {
        // A limit below 1 means no limit and hides the text. With a limit of 3 and 1 purchase
        // made, LimitText gets 2 and 3.
        const bool limited = package_.PurchaseLimit >= 1;
        limitText->gameObject()->SetActive(limited);
        if (limited)
            limitText->SetText(
                LuckySpinUIUtility::LimitText(package_.PurchaseLimit - purchased, package_.PurchaseLimit));
    }
    // The caller's verdict alone decides; the limit above is only displayed.
    if (buyButton) buyButton->SetInteractable(canPurchase);
}

void UILuckySpinIapItem::Buy() {
    if (hasPackage_ && onBuy_) onBuy_(package_);
}

}  // namespace game
