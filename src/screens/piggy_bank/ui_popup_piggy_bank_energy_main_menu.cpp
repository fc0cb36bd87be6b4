/*
 * Draws the state of the energy piggy bank and sends its product to the store when the buy button
 * is pressed. Awake subscribes ChangeVisual to showing, bank changes and language changes, and
 * each of these redraws everything from PiggyBankEnergyService. Buying is a round trip over
 * GameEventBus: BuyPiggyBank subscribes to the success event and raises the buy event, and
 * BuyPiggyBankSuccess ends the wait. Closing takes a separate path, an action registered with
 * PurchaseManager under the product id. OnDestroy undoes these subscriptions.
 */
#include "screens/piggy_bank/ui_popup_piggy_bank_energy_main_menu.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "core/action_sealed.h"
#include "core/game_event_bus.h"
#include "core/multicast_delegate.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using Popup = UIPopupPiggyBankEnergyMainMenu;

// This and the helpers below build the delegate for both adding and removing, so that the two
// always name the same method and popup.
engine::Action PopupChangeVisual(Popup* popup) {
    return engine::Action::Bind<&Popup::ChangeVisual>(popup);
}

engine::Action PopupBuy(Popup* popup) {
    return engine::Action::Bind<&Popup::BuyPiggyBank>(popup);
}

engine::Action PopupCloseAfterPurchase(Popup* popup) {
    return engine::Action::Bind<&Popup::CloseAfterPurchase>(popup);
}

MulticastDelegate<IAPProduct>::Handler PopupPurchaseSuccess(Popup* popup) {
    return MulticastDelegate<IAPProduct>::Handler::Bind<&Popup::BuyPiggyBankSuccess>(popup);
}

ActionSealed<std::string>::Handler PopupLanguage(Popup* popup) {
    return ActionSealed<std::string>::Handler::Bind<&Popup::OnLanguageChanged>(popup);
}

void SetShown(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The lookup is a hook that may not be installed yet; that case reads the same as a product that
// does not exist.
std::optional<IAPProduct> ProductOf(IAPCategory category) {
    if (!GameEventBus::GetIAPProductByCategory) return std::nullopt;
    return GameEventBus::GetIAPProductByCategory(category);
}

}  // namespace

void UIPopupPiggyBankEnergyMainMenu::InitData() {
    LayerBase::InitData();
    RefreshProductData();
}

void UIPopupPiggyBankEnergyMainMenu::ShowLayerAsync() {
    // A press left from an earlier opening no longer holds the button.
    purchaseUnderway_ = false;
    LayerBase::ShowLayerAsync();
    // Asked again on each show because the store may not have known the product or its price
    // earlier. Repeating it is cheap: registration returns at once while the id is unchanged.
    RefreshProductData();
}

void UIPopupPiggyBankEnergyMainMenu::ChangeVisual() {
    // Read once and passed on, so the icon, buttons, detail line and reward agree within one
    // redraw.
    const bool full = PiggyBankEnergyService::IsFullProgress();
    RefreshPiggyIcon(full);
    RefreshBuyButton(full);
    RefreshProgress();
    RefreshDetail(full);
    RefreshReward(full);
    RefreshDiscount(ProductOf(piggyBankCategory));
}

// ---- Buying ----

void UIPopupPiggyBankEnergyMainMenu::BuyPiggyBank() {
    if (!PiggyBankEnergyService::IsFullProgress() || purchaseUnderway_) return;
    // A last try for an id that was not available when the popup was shown; without one, nothing
    // is sent.
    if (currentProductId_.empty()) RefreshProductData();
    if (currentProductId_.empty()) return;
    // Removing before adding keeps a single subscription even when an earlier press never reached
    // its success event.
    GameEventBus::OnPurchaseSuccess -= PopupPurchaseSuccess(this);
    GameEventBus::OnPurchaseSuccess += PopupPurchaseSuccess(this);
    // Leaves before the flag is set: with nobody to handle the purchase, no success could follow
    // to release the button.
    if (!GameEventBus::OnBuyProduct.HasListeners()) return;
    // Set before the event is raised, because a listener may report success during Invoke. Setting
    // it afterwards would overwrite the release done in BuyPiggyBankSuccess and hold the button.
    purchaseUnderway_ = true;
    GameEventBus::OnBuyProduct.Invoke(currentProductId_, kBuyPlacement);
}

void UIPopupPiggyBankEnergyMainMenu::BuyPiggyBankSuccess(IAPProduct product) {
    // The event carries purchases of every category; another product's success leaves both the
    // subscription and the flag in place.
    if (product.Category != piggyBankCategory) return;
    GameEventBus::OnPurchaseSuccess -= PopupPurchaseSuccess(this);
    purchaseUnderway_ = false;
    ChangeVisual();
}

void UIPopupPiggyBankEnergyMainMenu::CloseAfterPurchase() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupPiggyBankEnergyMainMenu::OnLanguageChanged(std::string /*language*/) {
    // The language value itself is not needed, as the redraw fetches the detail text again by its
    // term.
    ChangeVisual();
}

// ---- Product and price ----

void UIPopupPiggyBankEnergyMainMenu::RefreshProductData() {
    const std::optional<IAPProduct> product = ProductOf(piggyBankCategory);
    // A missing product empties the current id but leaves registeredProductId_ alone, so an
    // existing registration survives a moment without store data.
    currentProductId_ = product ? product->ProductID : std::string{};
    RegisterPurchaseCompleteAction();
    if (!GameEventBus::GetProductPriceByProductCategory) return;
    const std::string price = GameEventBus::GetProductPriceByProductCategory(piggyBankCategory);
    // An empty price keeps the text already on the labels instead of blanking them.
    if (price.empty()) return;
    if (costText) costText->SetText(price);
    if (lockedCostText) lockedCostText->SetText(price);
}

// Keeps at most one close action registered, under registeredProductId_. If that is "a" and the
// current id becomes "b", the action is removed from "a" and then added to "b".
void UIPopupPiggyBankEnergyMainMenu::RegisterPurchaseCompleteAction() {
    if (currentProductId_.empty() || currentProductId_ == registeredProductId_) return;
    const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    if (!registeredProductId_.empty() && purchases)
        purchases->UnRegisterActionRewardIAPComplete(registeredProductId_, PopupCloseAfterPurchase(this));
    // Cleared before the manager is checked: without a manager the id stays empty, and the next
    // refresh tries to register again.
    registeredProductId_.clear();
    if (!purchases) return;
    purchases->RegisterActionRewardIAPComplete(currentProductId_, PopupCloseAfterPurchase(this));
    registeredProductId_ = currentProductId_;
}

// ---- The six refreshes ----

void UIPopupPiggyBankEnergyMainMenu::RefreshPiggyIcon(bool full) {
    // An unset sprite leaves the icon's current picture in place.
    const Sprite& sprite = full ? piggyReadySprite : piggyLockedSprite;
    if (piggyIconImage && !sprite.empty()) piggyIconImage->SetSprite(sprite);
}

void UIPopupPiggyBankEnergyMainMenu::RefreshBuyButton(bool full) {
    SetShown(buyButton, full);
    SetShown(lockedButton, !full);
}

void UIPopupPiggyBankEnergyMainMenu::RefreshProgress() {
    if (progressFillImage) progressFillImage->SetFillAmount(PiggyBankEnergyService::ProgressFill());
    // With the default format, 30 points of 50 read "30/50".
    if (progressText)
        progressText->SetText(engine::Format(progressFormat, PiggyBankEnergyService::CurrentPoint(),
                                             PiggyBankEnergyService::MaxPoint()));
}

void UIPopupPiggyBankEnergyMainMenu::RefreshDetail(bool full) {
    if (!detailText) return;
    if (full) {
        const RewardItemPtr reward = GetCurrentReward();
        detailText->SetText(TextUtility::GetI2Format(detailFullTerm, reward ? reward->Quantity : 0));
        return;
    }
    PiggyBankModel tier;
    // The points still needed to reach the tier's minimum, never negative: a minimum of 500 with
    // 480 points gives 20, with 520 points it gives 0. No current tier also gives 0.
    const int missing = PiggyBankEnergyService::TryGetCurrentTier(tier)
                            ? std::max(0, tier.minPoint - PiggyBankEnergyService::CurrentPoint())
                            : 0;
    detailText->SetText(TextUtility::GetI2Format(detailNotFullTerm, missing));
}

void UIPopupPiggyBankEnergyMainMenu::RefreshReward(bool full) {
    if (!rewardItem) return;
    // The payout is looked up only for a full bank; before that, or when it pays nothing, the item
    // is hidden.
    const RewardItemPtr reward = full ? GetCurrentReward() : nullptr;
    rewardItem->gameObject()->SetActive(reward != nullptr);
    if (!reward) return;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    rewardItem->SetPlus(true);
    rewardItem->SetupData(reward.get(), holder ? holder->RewardItemSO.get() : nullptr, false);
}

void UIPopupPiggyBankEnergyMainMenu::RefreshDiscount(const std::optional<IAPProduct>& product) {
    // No product counts as a rate of 0, which hides both labels.
    const float rate = product ? product->SaleRate : 0.0f;
    SetDiscount(discountPercentText.Get(), rate > 0, rate);
    SetDiscount(lockedDiscountPercentText.Get(), rate > 0, rate);
}

RewardItemPtr UIPopupPiggyBankEnergyMainMenu::GetCurrentReward() {
    const RewardList rewards = PiggyBankEnergyService::GetCurrentRewards();
    return rewards.empty() ? nullptr : rewards.front();
}

void UIPopupPiggyBankEnergyMainMenu::SetDiscount(engine::Text* text, bool show, float rate) {
    if (text == nullptr) return;
    text->gameObject()->SetActive(show);
    // N0 prints no decimals, so a rate of 30 reads "-30%".
    if (show) text->SetText(engine::Format("-{0:N0}%", rate));
}

// ---- Lifetime ----

void UIPopupPiggyBankEnergyMainMenu::Awake() {
    LayerBase::Awake();
    // The lookups by name come before the listener and the price refresh, which both need the
    // links they fill.
    if (!buyButton) buyButton = FindComponentByName<engine::Button>(kBuyButtonName);
    if (!costText) costText = FindComponentByName<engine::Text>(kCostTextName);
    if (buyButton) buyButton->onClick().AddListener(PopupBuy(this));
    RefreshProductData();
    OnShowLayer().AddListener(PopupChangeVisual(this));
    GameEventBus::OnLanguageChanged.Register(PopupLanguage(this));
    PiggyBankEnergyService::OnChanged += PopupChangeVisual(this);
}

void UIPopupPiggyBankEnergyMainMenu::OnDestroy() {
    if (buyButton) buyButton->onClick().RemoveListener(PopupBuy(this));
    OnShowLayer().RemoveListener(PopupChangeVisual(this));
    GameEventBus::OnLanguageChanged.UnRegister(PopupLanguage(this));
    PiggyBankEnergyService::OnChanged -= PopupChangeVisual(this);
    // Covers a press whose purchase had not succeeded by the time the popup is destroyed.
    GameEventBus::OnPurchaseSuccess -= PopupPurchaseSuccess(this);
    // Uses the registered id, not the current one, which may have been emptied or changed since
    // the registration.
    if (!registeredProductId_.empty()) {
        if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance())
            purchases->UnRegisterActionRewardIAPComplete(registeredProductId_, PopupCloseAfterPurchase(this));
    }
    registeredProductId_.clear();
    LayerBase::OnDestroy();
}

void UIPopupPiggyBankEnergyMainMenu::OnStackClear() {
    LayerBase::OnStackClear();
    purchaseUnderway_ = false;
}

void UIPopupPiggyBankEnergyMainMenu::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    buyButton.Remap(clones);
    lockedButton.Remap(clones);
    costText.Remap(clones);
    lockedCostText.Remap(clones);
    discountPercentText.Remap(clones);
    lockedDiscountPercentText.Remap(clones);
    piggyIconImage.Remap(clones);
    progressFillImage.Remap(clones);
    progressText.Remap(clones);
    detailText.Remap(clones);
    rewardItem.Remap(clones);
    // The source popup's registration is bound to the source itself. With both ids empty, the
    // clone looks up its product and registers its own close action at its next refresh.
    currentProductId_.clear();
    registeredProductId_.clear();
    purchaseUnderway_ = false;
}

}  // namespace game
