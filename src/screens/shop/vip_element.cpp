/*
 * Switches one shop object by the player's native flag: the handler is registered with the shop's
 * show event from Awake to OnDestroy and reads the player record afresh at each event.
 */
#include "screens/shop/vip_element.h"

#include "data/data_manager.h"
#include "engine/delegate.h"
#include "screens/shop/ui_shop_layer.h"

namespace game {

void VIPElement::OnShowShop() {
    if (vipObject)
        vipObject->SetActive(DataManager::PlayerData.has_value() && DataManager::PlayerData->IsNative);
}

void VIPElement::Awake() {
    UIShopLayer::OnShowLayerAsync.Register(engine::Action::Bind<&VIPElement::OnShowShop>(this));
}

void VIPElement::OnDestroy() {
    // Binds the same method and object as Awake, so that it names the same registration.
    UIShopLayer::OnShowLayerAsync.UnRegister(engine::Action::Bind<&VIPElement::OnShowShop>(this));
}

void VIPElement::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    vipObject.Remap(clones);
    testFlightTxt.Remap(clones);
}

}  // namespace game
