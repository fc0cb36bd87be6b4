/*
 * Replaces the click action alone; visibility is still decided by the pack-bundle base.
 */
#include "screens/main_menu/offers/mm_starter_pack_item.h"

#include "ui/layers/layer_manager.h"

namespace game {

void MMStarterPackItem::OnButtonClick() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowPopupStarterPack({});
}

}  // namespace game
