/*
 * Draws a pass's shop card from a logic object that Awake creates and RefreshLogicData fills with
 * the current model and product. UpdateVisual is the centre: button clicks, screen, language,
 * store and purchase events lead back to it, and it refreshes the data before it reads any of it.
 * It also keeps the purchase callback tied to the product now shown, remembered in
 * registeredProductId_. Start subscribes and OnDestroy removes the same bindings, so no event
 * keeps a pointer to a destroyed card.
 */
#include "offers/passes/card_base_visual.h"

#include <utility>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/records/card_type_name.h"
#include "offers/passes/card_factory.h"
#include "offers/passes/card_pass_service.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kCardPurchasePlacement = "shop";

void ShowCardButton(const engine::ObjectLink<engine::Button>& button, bool visible) {
    if (button) button->gameObject()->SetActive(visible);
}

}  // namespace

// There are two levels of absence: a null pointer means no logic, an empty optional means no
// product, so callers test both. The pointer leads into the logic itself and therefore shows the
// new product after a later SetUpData.
const std::optional<IAPProduct>* CardBaseVisual::Product() const {
    return logic() ? &logic()->IapProduct() : nullptr;
}

const CardModel* CardBaseVisual::Model() const {
    return logic() ? logic()->CardModel().get() : nullptr;
}

const RewardItem* CardBaseVisual::FirstDailyReward() const {
    // A missing model needs no check of its own, since dynamic_cast of a null pointer gives null,
    // the same result as a model without daily rewards.
    const auto* daily = dynamic_cast<const IDailyRewardCard*>(Model());
    return daily ? FirstReward(daily->DailyRewards()) : nullptr;
}

CardBaseSO* CardBaseVisual::Configuration() const {
    if (cardSO) return cardSO.get();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->CardPackSO ? holder->CardPackSO->GetCard(type) : nullptr;
}

// Replaces model and product together. Without a configuration the lookup runs with category None,
// and without a lookup the product becomes empty, even if the logic held one before.
void CardBaseVisual::RefreshLogicData() {
    if (!logic()) return;
    CardBaseSO* configuration = Configuration();
    std::shared_ptr<CardModel> model = configuration ? configuration->GetCardModel() : nullptr;
    std::optional<IAPProduct> product;
    if (GameEventBus::GetIAPProductByCategory)
        product = GameEventBus::GetIAPProductByCategory(model ? model->category : IAPCategory::None);
    logic()->SetUpData(std::move(product), std::move(model));
}

void CardBaseVisual::UpdateVisual() {
    if (!logic()) return;
    // Must come first: the claim and purchase checks and the texts below read the model and
    // product set here, and the registration follows the product's id.
    RefreshLogicData();
    SyncPurchaseCompleteRegistration();
    const bool canClaim = logic()->CanClaimFree();
    const bool canBuy = logic()->CanPurchaseCard();
    ShowCardButton(buttonClaim, canClaim);
    ShowCardButton(buttonPurchase, canBuy && !canClaim);
    ShowCardButton(buttonCannotPurchase, !canBuy && !canClaim);
    UpdateNameText();
    UpdatePurchaseText();
    UpdateTimeRemainingText();
    UpdateActiveDaysText();
}

void CardBaseVisual::SyncPurchaseCompleteRegistration() {
    const std::optional<IAPProduct>* product = Product();
    const std::string productId = product && *product ? (*product)->ProductID : std::string{};
    // Makes repeated calls harmless: UpdateVisual comes here on every redraw, and an unchanged id
    // adds no second callback.
    if (productId == registeredProductId_) return;
    UnregisterPurchaseComplete();
    if (productId.empty()) return;
    // The handler that applies the purchase is bound before this card's refresh, so that the
    // redraw can show the extended pass.
    CardPassService::EnsurePurchaseHandler(type, productId);
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance()) {
        purchases->RegisterActionRewardIAPComplete(
            productId, engine::Action::Bind<&CardBaseVisual::OnPurchaseComplete>(this));
        // Recorded only once the callback is registered. If the purchase manager is not there yet,
        // the id stays empty and the next redraw or purchase click tries again.
        registeredProductId_ = productId;
    }
}

void CardBaseVisual::UnregisterPurchaseComplete() {
    if (!registeredProductId_.empty()) {
        if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance())
            purchases->UnRegisterActionRewardIAPComplete(
                registeredProductId_, engine::Action::Bind<&CardBaseVisual::OnPurchaseComplete>(this));
    }
    // Forgotten even when the manager is already gone, so a later sync registers afresh.
    registeredProductId_.clear();
}

void CardBaseVisual::UpdateNameText() {
    if (!textName) return;
    const std::optional<IAPProduct>* product = Product();
    textName->SetText(TextUtility::GetI2(product && *product ? (*product)->Name : CardTypeName(type)));
}

// Without a product or a price lookup the labels are set to an empty string, so no earlier price
// stays on screen.
void CardBaseVisual::UpdatePurchaseText() {
    const std::optional<IAPProduct>* product = Product();
    std::string price;
    if (product && *product && GameEventBus::GetProductPriceByProductCategory)
        price = GameEventBus::GetProductPriceByProductCategory((*product)->Category);
    for (const engine::ObjectLink<engine::Text>& text : textsPurchase) {
        if (text) text->SetText(price);
    }
}

void CardBaseVisual::UpdateTimeRemainingText() {
    // Whole days only: with 86,399 seconds left the division gives 0 and the widgets are hidden,
    // although the pass is still running.
    const int64_t days = logic() ? logic()->TimeRemaining() / CardBaseLogic::SecondsPerDay : 0;
    if (objRemaining) objRemaining->SetActive(days > 0);
    if (!textTimeRemaining) return;
    textTimeRemaining->gameObject()->SetActive(days > 0);
    textTimeRemaining->SetText(TextUtility::GetI2Format(RemainingDaysTerm, days));
}

void CardBaseVisual::UpdateActiveDaysText() {
    const CardModel* model = Model();
    // Below one full day the labels keep their present text instead of showing 0; a model of
    // 604,800 seconds shows 7.
    if (model == nullptr || model->timeRemaining < CardBaseLogic::SecondsPerDay) return;
    const std::string text =
        TextUtility::GetI2Format(ActiveDaysTerm, model->timeRemaining / CardBaseLogic::SecondsPerDay);
    for (const engine::ObjectLink<engine::Text>& label : textsActiveDays) {
        if (label) label->SetText(text);
    }
}

void CardBaseVisual::OnPurchase() {
    // Asked again because the button reflects the last redraw, and the time left may have changed
    // since.
    if (!logic() || !logic()->CanPurchaseCard()) return;
    const std::optional<IAPProduct>* product = Product();
    if (!product || !*product || !GameEventBus::OnBuyProduct.HasListeners()) return;
    // Both completion callbacks are put in place before the store is asked, which also covers a
    // manager that was absent at the last redraw.
    SyncPurchaseCompleteRegistration();
    GameEventBus::OnBuyProduct.Invoke((*product)->ProductID, kCardPurchasePlacement);
}

void CardBaseVisual::OnClaimFree() {
    if (!logic() || !logic()->CanClaimFree()) return;
    // No completion action is passed; the redraw follows as soon as the call returns, so the claim
    // button reflects the new state.
    logic()->ClaimFree(engine::Action{});
    UpdateVisual();
}

void CardBaseVisual::OnCannotPurchase() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2(MaxDaysTerm), std::string{});
}

void CardBaseVisual::OnPurchaseComplete() {
    UpdateVisual();
}

void CardBaseVisual::SetPurchaseInteractable(bool interactable) {
    if (buttonPurchase) buttonPurchase->SetInteractable(interactable);
}

void CardBaseVisual::OnLanguageChanged(std::string /*language*/) {
    UpdateVisual();
}

// The product can be empty because the card was filled before the catalogue knew it, so it is
// looked up once more. Reports about other products end without a redraw.
void CardBaseVisual::OnReceivePackInfoFromStore(std::string productId) {
    if (!logic()) return;
    const std::optional<IAPProduct>* product = Product();
    if (!*product) RefreshLogicData();
    // Reads through the same pointer as above, so a product found by the refresh is already
    // visible here.
    if (*product && (*product)->ProductID == productId) UpdateVisual();
}

// The result still belongs to the list. Draw it at once, as the next RefreshLogicData may release
// the product that holds it.
const RewardItem* CardBaseVisual::FirstReward(const RewardList& rewards) {
    for (const RewardItemPtr& reward : rewards) {
        if (reward) return reward.get();
    }
    return nullptr;
}

void CardBaseVisual::ShowPurchaseReward(const engine::ObjectLink<UIItemTemplate>& widget,
                                        const RewardItemSO* catalogue) const {
    const std::optional<IAPProduct>* product = Product();
    ShowReward(widget, product && *product ? FirstReward((*product)->Rewards) : nullptr, catalogue);
}

void CardBaseVisual::ShowReward(const engine::ObjectLink<UIItemTemplate>& widget, const RewardItem* reward,
                                const RewardItemSO* catalogue) {
    if (!widget) return;
    widget->gameObject()->SetActive(reward != nullptr);
    if (reward != nullptr) widget->SetupData(reward, catalogue, false);
}

const RewardItemSO* CardBaseVisual::RewardCatalogue() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

// The type must be set by now, because it picks the logic class; changing it later does not
// replace the logic. If the factory has none, the refresh returns at once.
void CardBaseVisual::Awake() {
    logicSlot_.value = CardFactory::Get(type);
    RefreshLogicData();
}

void CardBaseVisual::Start() {
    if (buttonPurchase)
        buttonPurchase->onClick().AddListener(engine::Action::Bind<&CardBaseVisual::OnPurchase>(this));
    if (buttonCannotPurchase)
        buttonCannotPurchase->onClick().AddListener(
            engine::Action::Bind<&CardBaseVisual::OnCannotPurchase>(this));
    if (buttonClaim)
        buttonClaim->onClick().AddListener(engine::Action::Bind<&CardBaseVisual::OnClaimFree>(this));
    // The screen is kept so that OnDestroy removes the listener from the same object it was added
    // to, even if the card has moved to another parent.
    parentScreen_ = engine::Ref<LayerBase>(gameObject()->GetComponentInParent<LayerBase>(true));
    if (parentScreen_)
        parentScreen_->OnShowLayer().AddListener(engine::Action::Bind<&CardBaseVisual::UpdateVisual>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&CardBaseVisual::OnLanguageChanged>(this));
    GameEventBus::OnReceivePackInfoFromStore +=
        MulticastDelegate<std::string>::Handler::Bind<&CardBaseVisual::OnReceivePackInfoFromStore>(this);
    // First drawing, which also registers the purchase callback. The call is virtual, so a
    // subclass draws its own widgets too.
    UpdateVisual();
}

// Mirrors Start: a subscription added there needs its removal here with the identical binding, or
// the event would call into a destroyed card.
void CardBaseVisual::OnDestroy() {
    if (buttonPurchase)
        buttonPurchase->onClick().RemoveListener(engine::Action::Bind<&CardBaseVisual::OnPurchase>(this));
    if (buttonCannotPurchase)
        buttonCannotPurchase->onClick().RemoveListener(
            engine::Action::Bind<&CardBaseVisual::OnCannotPurchase>(this));
    if (buttonClaim)
        buttonClaim->onClick().RemoveListener(engine::Action::Bind<&CardBaseVisual::OnClaimFree>(this));
    if (parentScreen_)
        parentScreen_->OnShowLayer().RemoveListener(
            engine::Action::Bind<&CardBaseVisual::UpdateVisual>(this));
    parentScreen_ = {};
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&CardBaseVisual::OnLanguageChanged>(this));
    GameEventBus::OnReceivePackInfoFromStore -=
        MulticastDelegate<std::string>::Handler::Bind<&CardBaseVisual::OnReceivePackInfoFromStore>(this);
    UnregisterPurchaseComplete();
}

// A copy's links still name the source card's widgets until they are remapped, so a new widget
// link must be added here as well, element by element for lists.
void CardBaseVisual::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    buttonPurchase.Remap(clones);
    buttonCannotPurchase.Remap(clones);
    buttonClaim.Remap(clones);
    textName.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : textsPurchase) text.Remap(clones);
    textTimeRemaining.Remap(clones);
    objRemaining.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : textsActiveDays) text.Remap(clones);
}

}  // namespace game
