/*
 * Runs the starter-pack popup from its opening to the call that tells the opener it has gone.
 * Awake fixes the product id and registers the buttons and the purchase completion under it;
 * InitLayer then decides whether the object is active. A close button or a completed purchase
 * closes the top layer group, and hiding the popup calls the opener's callback one frame later.
 * The id is set in Awake alone, so OnDestroy unregisters under the same key.
 */
#include "shop/offers/ui_popup_starter_pack.h"

#include <optional>
#include <utility>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Closes whatever group is on top without looking at its layers, unlike ActionRewardIAPComplete,
// which checks first.
void CloseTopStarterGroup() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace

void UIPopupStarterPack::InitLayer(engine::Action onClose) {
    PopupStarterPackLayerBase::InitLayer(std::move(onClose));
    SetupStarterPackData();
}

void UIPopupStarterPack::SetupStarterPackData() {
    const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
    // Without an offer manager the popup is deactivated, just as when the pack may not be shown.
    gameObject()->SetActive(offers && offers->CanShowPackBundle(iapCategory));
}

void UIPopupStarterPack::OnPurchaseButtonClicked() {
    GameEventBus::OnBuyProduct.Invoke(productId_, kPlacement);
}

void UIPopupStarterPack::OnClosePopup() {
    const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // An ordinary close goes straight through; so does one without an offer or layer manager, so
    // the player is not stuck with the popup. On the last showing, the confirmation comes first.
    if (!offers || !layers || !offers->IsShowLastTime(iapCategory)) {
        CloseTopStarterGroup();
        return;
    }
    // The closure carries a copy of the category and no pointer to the popup, so it does not
    // depend on the popup when the answer comes.
    const IAPCategory category = iapCategory;
    layers->ShowPopupLastChange(engine::Action::Closure([category] {
                                    DataManager::SetIgnoreLastPack(category);
                                    CloseTopStarterGroup();
                                }),
                                {});
}

void UIPopupStarterPack::HideLayerAsync() {
    PopupStarterPackLayerBase::HideLayerAsync();
    // The task is detached: hiding does not wait for the opener's callback.
    NotifyClosedNextFrame().Forget();
}

engine::Task<void> UIPopupStarterPack::NotifyClosedNextFrame() {
    // Taken before the wait and tested after it, since the popup may be destroyed during that
    // frame.
    const engine::Ref<UIPopupStarterPack> self(this);
    co_await engine::NextFrame();
    if (!self || !onClose_) co_return;
    // The callback is taken out of the member before it runs. A second hide then finds nothing to
    // call, and a callback that opens this popup again can set a new one without it being cleared
    // afterwards.
    const engine::Action onClose = std::exchange(onClose_, engine::Action{});
    onClose();
}

void UIPopupStarterPack::ActionRewardIAPComplete() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // The purchase can complete while another group is on top; that group must stay open.
    if (layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupStarterPack))
        layers->CloseLastLayerGroup();
}

void UIPopupStarterPack::Awake() {
    PopupStarterPackLayerBase::Awake();
    // The id has to be known before the registration below, which uses it as its key. With an
    // empty id PurchaseManager registers nothing.
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    if (const std::optional<IAPProduct> product = lookUp ? lookUp(iapCategory) : std::nullopt)
        productId_ = product->ProductID;
    if (purchaseButton)
        purchaseButton->onClick().AddListener(
            engine::Action::Bind<&UIPopupStarterPack::OnPurchaseButtonClicked>(this));
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
        purchases->RegisterActionRewardIAPComplete(
            productId_, engine::Action::Bind<&UIPopupStarterPack::ActionRewardIAPComplete>(this));
    for (const auto& close : closeButtons) {
        if (close)
            close->onClick().AddListener(engine::Action::Bind<&UIPopupStarterPack::OnClosePopup>(this));
    }
}

void UIPopupStarterPack::Start() {
    const auto& price = GameEventBus::GetProductPriceByProductCategory;
    // Without the price hook the text is emptied, so no placeholder from the template stays
    // visible.
    if (priceText) priceText->SetText(price ? price(iapCategory) : std::string());
}

void UIPopupStarterPack::OnDestroy() {
    if (purchaseButton)
        purchaseButton->onClick().RemoveListener(
            engine::Action::Bind<&UIPopupStarterPack::OnPurchaseButtonClicked>(this));
    for (const auto& close : closeButtons) {
        if (close)
            close->onClick().RemoveListener(engine::Action::Bind<&UIPopupStarterPack::OnClosePopup>(this));
    }
    // Takes back the one registration made in Awake; PurchaseManager removes one matching action
    // per call.
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
        purchases->UnRegisterActionRewardIAPComplete(
            productId_, engine::Action::Bind<&UIPopupStarterPack::ActionRewardIAPComplete>(this));
    PopupStarterPackLayerBase::OnDestroy();
}

// Links are turned to the clone's own objects. The category is a plain value and needs no such
// step.
void UIPopupStarterPack::OnCloned(const engine::CloneMap& clones) {
    PopupStarterPackLayerBase::OnCloned(clones);
    purchaseButton.Remap(clones);
    priceText.Remap(clones);
    for (auto& close : closeButtons) close.Remap(clones);
}

}  // namespace game
