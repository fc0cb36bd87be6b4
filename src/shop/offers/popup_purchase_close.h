#pragma once

#include "core/layer_type.h"
#include "ui/layers/layer_manager.h"

namespace game {

// The purchase popups' close once their product's purchase completed: the top layer group closes only
// when it holds the popup's own layer, so a completion while the popup is hidden, or covered by another
// popup, closes nothing.
inline void CloseTopGroupHolding(LayerType layerType) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->GetLastGroupShowingLayerTypes().contains(layerType)) return;
    layers->CloseLastLayerGroup();
}

}  // namespace game
