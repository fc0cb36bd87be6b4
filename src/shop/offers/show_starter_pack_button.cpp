/*
 * Hands each tap to the layer manager, which does the showing; nothing is kept here.
 */
#include "shop/offers/show_starter_pack_button.h"

#include "ui/layers/layer_manager.h"

namespace game {

void ShowStarterPackButton::OnButtonClicked() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowPopupStarterPack({});
}

}  // namespace game
