/*
 * Offers a click to the nearest interceptor first, and closes the last layer group only when none
 * takes it and a layer manager exists.
 */
#include "ui/widgets/buttons/close_last_group_layer_button.h"

#include "engine/scene/game_object.h"
#include "ui/layers/layer_manager.h"

namespace game {

void CloseLastGroupLayerButton::OnButtonClicked() {
    auto* interceptor = gameObject()->GetComponentInParent<ICloseButtonInterceptor>();
    if (interceptor && interceptor->TryHandleCloseButton()) return;
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace game
