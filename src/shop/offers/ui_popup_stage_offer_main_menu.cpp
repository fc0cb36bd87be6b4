/*
 * Keeps the stage offer popup in step with the player's stage, the catalogue and the language.
 * RefreshProductData looks up the product of the current stage category, stores its id, moves the
 * purchase-complete registration to it and writes the price; it runs at creation, at InitData and
 * at each show. ChangeVisual, run by the show event and by a language change, redraws what depends
 * on the stage number or on the product's rewards and discount. Buying uses the stored id, so a
 * stage change reaches the buy button with the next refresh.
 */
#include "shop/offers/ui_popup_stage_offer_main_menu.h"

#include <utility>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "shop/offers/popup_purchase_close.h"
#include "shop/offers/stage_offer_config_so.h"
#include "shop/offers/stage_offer_rules.h"
#include "shop/purchase_price_text.h"

namespace game {

namespace {

// Stage 0 stands for player data that is not there yet; the texts and the background lookup then
// work with 0.
int32_t ShownStage() {
    return DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
}

// The hook is filled by PurchaseManager::Awake and is empty before that, so it is tested before
// the call. None also means that the catalogue has no entry of this category.
std::optional<IAPProduct> ProductOfCategory(IAPCategory category) {
    if (!GameEventBus::GetIAPProductByCategory) return std::nullopt;
    return GameEventBus::GetIAPProductByCategory(category);
}

using StageOfferLanguageHandler = ActionSealed<std::string>::Handler;

}  // namespace

IAPCategory UIPopupStageOfferMainMenu::StageOfferCategory() {
    return StageOfferRules::CurrentStageCategory();
}

// The pointer is borrowed from the configuration and is used at once by RefreshRewards; it is not
// kept.
const RewardItemSO* UIPopupStageOfferMainMenu::rewardItemSO() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

std::optional<std::string> UIPopupStageOfferMainMenu::LoadStageBackground(int32_t stage) {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->StageOfferConfigSO) return std::nullopt;
    return holder->StageOfferConfigSO->GetBackground(stage);
}

// Registering and releasing both take the action from here, so they name the same method on the
// same object.
engine::Action UIPopupStageOfferMainMenu::CloseAction() {
    return engine::Action::Bind<&UIPopupStageOfferMainMenu::CloseAfterRemoveAdsPurchase>(this);
}

void UIPopupStageOfferMainMenu::Awake() {
    if (buyButton)
        buyButton->onClick().AddListener(
            engine::Action::Bind<&UIPopupStageOfferMainMenu::BuyStageOffer>(this));
    // Fills the id, registration and price at once; pictures, texts and rewards wait for the show
    // event added next.
    RefreshProductData();
    OnShowLayer().AddListener(engine::Action::Bind<&UIPopupStageOfferMainMenu::ChangeVisual>(this));
    GameEventBus::OnLanguageChanged.Register(
        StageOfferLanguageHandler::Bind<&UIPopupStageOfferMainMenu::OnLanguageChanged>(this));
}

// Mirrors Awake line by line, then releases the purchase callback. The language event belongs to
// the static bus and outlives this popup, so a handler left there would still point at it.
void UIPopupStageOfferMainMenu::OnDestroy() {
    if (buyButton)
        buyButton->onClick().RemoveListener(
            engine::Action::Bind<&UIPopupStageOfferMainMenu::BuyStageOffer>(this));
    OnShowLayer().RemoveListener(engine::Action::Bind<&UIPopupStageOfferMainMenu::ChangeVisual>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        StageOfferLanguageHandler::Bind<&UIPopupStageOfferMainMenu::OnLanguageChanged>(this));
    purchaseComplete_.Release(CloseAction());
}

// A clone starts with links to the objects of its source; each one is turned to the clone's own
// counterpart. A new link member needs a line here as well as in Describe.
void UIPopupStageOfferMainMenu::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    buyButton.Remap(clones);
    for (auto* text : {&costText, &detailText, &discountPercentText}) text->Remap(clones);
    for (auto& title : titleTexts) title.Remap(clones);
    _imageBackground.Remap(clones);
    imageBG.Remap(clones);
    rewardHolder.Remap(clones);
    rewardTemplate.Remap(clones);
}

void UIPopupStageOfferMainMenu::InitData() {
    LayerBase::InitData();
    RefreshProductData();
}

void UIPopupStageOfferMainMenu::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshProductData();
}

void UIPopupStageOfferMainMenu::RefreshProductData() {
    const IAPCategory category = StageOfferCategory();
    const std::optional<IAPProduct> product = ProductOfCategory(category);
    // Without a product the id becomes empty, which BuyStageOffer takes as the sign to look it up
    // again.
    currentProductId_ = product ? product->ProductID : std::string{};
    // Stands before the price, because the price part returns early when its hook is not set.
    RegisterPurchaseCompleteAction();
    if (!GameEventBus::GetProductPriceByProductCategory) return;
    const std::string price = GameEventBus::GetProductPriceByProductCategory(category);
    // An empty price leaves the text that is already shown.
    if (costText && !price.empty()) costText->SetText(price);
}

void UIPopupStageOfferMainMenu::RegisterPurchaseCompleteAction() {
    purchaseComplete_.Follow(currentProductId_, CloseAction());
}

// Both terms are formatted with the same stage number: at LevelDisplay 12 the title and the detail
// text each receive 12. The title is built once and given to each title text that is linked.
void UIPopupStageOfferMainMenu::ChangeVisual() {
    const int32_t stage = ShownStage();
    RefreshBackgrounds(stage);
    if (!titleTexts.empty()) {
        const std::string title = TextUtility::GetI2Format(kTitleTerm, stage);
        for (const auto& text : titleTexts)
            if (text) text->SetText(title);
    }
    if (detailText) detailText->SetText(TextUtility::GetI2Format(kDetailTerm, stage));
    // Looked up again instead of using currentProductId_, as the badge and the rewards need the
    // whole catalogue entry and not just its id.
    const std::optional<IAPProduct> product = ProductOfCategory(StageOfferCategory());
    RefreshDiscount(product);
    RefreshRewards(product);
}

void UIPopupStageOfferMainMenu::RefreshBackgrounds(int32_t stage) {
    const std::optional<std::string> background = LoadStageBackground(stage);
    // A stage without a configured background keeps the sprites already set.
    if (!background) return;
    if (_imageBackground) _imageBackground->SetSprite(*background);
    if (imageBG) imageBG->SetSprite(*background);
}

void UIPopupStageOfferMainMenu::RefreshDiscount(const std::optional<IAPProduct>& product) {
    if (discountPercentText) PurchasePriceText::ShowDiscountBadge(*discountPercentText.Get(), product);
}

void UIPopupStageOfferMainMenu::RefreshRewards(const std::optional<IAPProduct>& product) {
    // Without a product the spawn still runs, with an empty reward list, so an earlier product's
    // rewards are not passed on again.
    const RewardList none;
    UIItemTemplate::SpawnRewards(
        product ? product->Rewards : none, rewardItemSO(), rewardTemplate.Get(),
        rewardHolder ? rewardHolder->transform() : nullptr, rewardPool_,
        RewardViewOptions{.isFirstBonus = false, .showQuantity = true, .showIcon = true});
}

void UIPopupStageOfferMainMenu::BuyStageOffer() {
    // The popup may have been created before the catalogue could answer, so an empty id gets one
    // more lookup before the purchase is given up with a warning.
    if (currentProductId_.empty()) RefreshProductData();
    if (currentProductId_.empty()) {
        engine::Log::Warning("UIPopupStageOfferMainMenu: the stage {} has no stage offer product to buy",
                             ShownStage());
        return;
    }
    GameEventBus::OnBuyProduct.Invoke(currentProductId_, kBuyPlacement);
}

// Runs when the stage offer's own product completes, whatever the method's name suggests:
// RegisterPurchaseCompleteAction ties it to currentProductId_.
void UIPopupStageOfferMainMenu::CloseAfterRemoveAdsPurchase() {
    CloseTopGroupHolding(LayerType::PopupStageOfferMainMenu);
}

// The language name is not needed; ChangeVisual fetches the texts again.
void UIPopupStageOfferMainMenu::OnLanguageChanged(std::string) {
    ChangeVisual();
}

}  // namespace game
