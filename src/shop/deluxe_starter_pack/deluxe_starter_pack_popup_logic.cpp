/*
 * Turns an offer-popup request into a layer manager call; without a manager the request is
 * dropped.
 */
#include "shop/deluxe_starter_pack/deluxe_starter_pack_popup_logic.h"

#include "ui/layers/layer_manager.h"

namespace game {

void DeluxeStarterPackPopupLogic::Open() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupDeluxeStarterPack();
}

}  // namespace game
