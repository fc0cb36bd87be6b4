/*
 * Turns a tap into a popup request to the layer manager, keeping no state.
 */
#include "shop/offers/show_remove_ads_button.h"

#include "ui/layers/layer_manager.h"

namespace game {

void ShowRemoveAdsButton::OnButtonClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupRemoveAds();
}

}  // namespace game
