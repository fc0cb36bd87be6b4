/*
 * Gives offer buttons a shared life cycle around the virtual CheckCanDisplay. Creation resolves
 * store ids, runs the first check and then subscribes; the later events either repeat the check or
 * call the derived class's hooks. Destruction undoes the subscriptions made at creation.
 */
#include "screens/main_menu/offers/mm_offer_pack_item.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

ActionSealed<>::Handler MMOfferMainMenuHandler(MMOfferPackItem* item) {
    return ActionSealed<>::Handler::Bind<&MMOfferPackItem::OnMainMenuInit>(item);
}

engine::Action MMOfferPurchaseHandler(MMOfferPackItem* item) {
    return engine::Action::Bind<&MMOfferPackItem::ActionRewardIAPComplete>(item);
}

engine::Action MMOfferClickHandler(MMOfferPackItem* item) {
    return engine::Action::Bind<&MMOfferPackItem::OnButtonClick>(item);
}

MulticastDelegate<IAPCategory>::Handler MMOfferPackOpenedHandler(MMOfferPackItem* item) {
    return MulticastDelegate<IAPCategory>::Handler::Bind<&MMOfferPackItem::OnOfferPackOpened>(item);
}

}  // namespace

void MMOfferPackItem::InitDataOrigin() {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    // Without a catalogue lookup there is no product and no id is added, so purchases cannot be
    // matched here.
    ProductInfo = lookUp ? lookUp(iapCategory) : std::nullopt;
    if (ProductInfo) ProductIDRequired.insert(ProductInfo->ProductID);
    if (!lookUp) return;
    // The ids form a set, so a category that repeats the button's own adds nothing.
    for (IAPCategory category : iapCategoryRequiredExtend)
        if (const std::optional<IAPProduct> product = lookUp(category))
            ProductIDRequired.insert(product->ProductID);
}

void MMOfferPackItem::Awake() {
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    InitDataOrigin();
    // The check runs first because its answer decides whether to subscribe. Leaving here keeps
    // listening_ false, so later enables do not take up the main-menu listener either.
    if (!CheckCanDisplay() && !KeepMainMenuListenerWhenHidden()) return;
    listening_ = true;
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance()) {
        for (const std::string& id : ProductIDRequired)
            purchases->RegisterActionRewardIAPComplete(id, MMOfferPurchaseHandler(this));
        // A copy of what was registered, so that destruction releases these same ids even if the
        // public set has changed since.
        registeredProductIds_ = ProductIDRequired;
    }
    RegisterMainMenuListener();
    if (button) button->onClick().AddListener(MMOfferClickHandler(this));
    GameEventBus::OnOfferPackOpened += MMOfferPackOpenedHandler(this);
}

bool MMOfferPackItem::CheckCanDisplay() {
    if (DataManager::HasPurchaseAny(&ProductIDRequired)) {
        SetShown(false);
        return false;
    }
    // Nothing is switched on here; a derived class that wants the button to reappear must call
    // SetShown(true) itself.
    return true;
}

void MMOfferPackItem::OnEnable() {
    if (listening_) RegisterMainMenuListener();
}

void MMOfferPackItem::OnDisable() {
    UnregisterMainMenuListener();
}

void MMOfferPackItem::OnDestroy() {
    UnregisterMainMenuListener();
    GameEventBus::OnOfferPackOpened -= MMOfferPackOpenedHandler(this);
    if (button) button->onClick().RemoveListener(MMOfferClickHandler(this));
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance())
        for (const std::string& id : registeredProductIds_)
            purchases->UnRegisterActionRewardIAPComplete(id, MMOfferPurchaseHandler(this));
    registeredProductIds_.clear();
    listening_ = false;
}

void MMOfferPackItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    button.Remap(clones);
}

void MMOfferPackItem::ActionRewardIAPComplete() {
    // The check comes first: a purchase that hides the button ends here, and the hook runs just
    // for a button that may still show.
    if (CheckCanDisplay()) ActionRewardIAPCompleteOverride();
}

void MMOfferPackItem::OnOfferPackOpened(IAPCategory /*category*/) {
    SetupOfferPackData();
}

void MMOfferPackItem::RegisterMainMenuListener() {
    UIMainMenuLayer::OnLayerInit.Register(MMOfferMainMenuHandler(this));
}

void MMOfferPackItem::UnregisterMainMenuListener() {
    UIMainMenuLayer::OnLayerInit.UnRegister(MMOfferMainMenuHandler(this));
}

void MMOfferPackItem::SetShown(bool shown) {
    // The linked button may sit on another object, and then that object is switched rather than
    // this one.
    engine::GameObject* object = button ? button->gameObject() : gameObject();
    object->SetActive(shown);
}

}  // namespace game
