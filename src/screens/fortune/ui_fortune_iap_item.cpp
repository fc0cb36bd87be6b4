/*
 * Fills one shop row for a store package and passes a purchase request to the callback given to
 * Setup. The package supplies the title key and purchase limit, while the reward amounts come from
 * the store product of the row's category. Buy hands over the stored package and completes no
 * purchase itself.
 */
#include "screens/fortune/ui_fortune_iap_item.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "config/economy/iap_category_name.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

namespace game {

void UIFortuneIapItem::Awake() {
    if (buyButton) buyButton->onClick().AddListener(engine::Action::Bind<&UIFortuneIapItem::Buy>(this));
}

void UIFortuneIapItem::OnDestroy() {
    if (buyButton) buyButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneIapItem::Buy>(this));
}

void UIFortuneIapItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    titleText.Remap(clones);
    rewardText.Remap(clones);
    gemRewardText.Remap(clones);
    priceText.Remap(clones);
    limitText.Remap(clones);
    buyButton.Remap(clones);
    limitButton.Remap(clones);
}

void UIFortuneIapItem::Setup(const LuckySpinIapPackageConfig* package, const std::string& price,
                             int purchased, bool canPurchase, BuyCallback onBuy) {
    onBuy_ = std::move(onBuy);
    hasPackage_ = package != nullptr;
    // Stored by value, so the caller's package need not outlive this call and Buy can still pass
    // it on later.
    package_ = hasPackage_ ? *package : LuckySpinIapPackageConfig{};
    // Without a package the row cannot be bought and hides its limit, but title, rewards and price
    // keep their earlier text.
    if (!hasPackage_) {
        if (limitText) limitText->gameObject()->SetActive(false);
        if (buyButton) buyButton->SetInteractable(false);
        if (limitButton) limitButton->SetLimited(false);
        return;
    }
    const std::optional<IAPProduct> product = LuckySpinUIUtility::StoreProduct(category);
    // The empty list gives the reference something to bind to when the category has no product;
    // both candidates live until Setup returns.
    const RewardList none;
    const RewardList& granted = product ? product->Rewards : none;
    if (titleText)
        titleText->SetText(package_.PackageId.empty() ? IAPCategoryName(category)
                                                      : TextUtility::GetI2(package_.PackageId));
    if (rewardText)
        rewardText->SetText(TextUtility::ToShortNumberString(
            LuckySpinUIUtility::SumOf(granted, RewardType::FortuneSpinToken)));
    if (gemRewardText)
        gemRewardText->SetText(
            TextUtility::ToShortNumberString(LuckySpinUIUtility::SumOf(granted, RewardType::Gem)));
    if (priceText) priceText->SetText(price.empty() ? std::string(UnknownPrice) : price);
    // A limit of 0 or less means unlimited. With a limit of 3 and 1 purchased, LimitText receives
    // 2 and 3; at 3 purchased the limit button turns limited.
    const bool limited = package_.PurchaseLimit > 0;
    if (limitText) {
        limitText->gameObject()->SetActive(limited);
        if (limited)
            limitText->SetText(
                LuckySpinUIUtility::LimitText(package_.PurchaseLimit - purchased, package_.PurchaseLimit));
    }
    // Whether the button reacts is the caller's decision alone; the count of purchases affects
    // only the limit text and the limited state.
    if (buyButton) buyButton->SetInteractable(canPurchase);
    if (limitButton) limitButton->SetLimited(limited && purchased >= package_.PurchaseLimit);
}

void UIFortuneIapItem::Buy() {
    if (hasPackage_ && onBuy_) onBuy_(package_);
}

}  // namespace game
