/*
 * Lets the base class remove the row first, then closes the last layer group if HideLastGroup asks
 * for it.
 */
#include "screens/shop/remove_ads_item.h"

#include "ui/layers/layer_manager.h"

namespace game {

void RemoveAdsItem::ActionRewardIAPComplete() {
    ProductBundleBase::ActionRewardIAPComplete();
    if (!HideLastGroup) return;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace game
