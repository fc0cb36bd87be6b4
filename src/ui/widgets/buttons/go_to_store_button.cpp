/*
 * Sends the player to the store on a click, then closes the last layer group if a layer manager
 * exists.
 */
#include "ui/widgets/buttons/go_to_store_button.h"

#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/store_page.h"

namespace game {

void GoToStoreButton::OnButtonClicked() {
    GotoStore();
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void GoToStoreButton::GotoStore() {
    StorePage::Open(StorePage::ApplicationIdentifier());
}

}  // namespace game
