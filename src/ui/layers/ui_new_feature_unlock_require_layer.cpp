#include "ui/layers/ui_new_feature_unlock_require_layer.h"

#include "ui/layers/layer_opener_links.h"

namespace game {

void UINewFeatureUnlockRequireLayer::InitData(LayerType targetLayerType, bool inNavigationGroup) {
    targetLayerType_ = targetLayerType;
    inNavigationGroup_ = inNavigationGroup;
    const auto& lockedMessage = LayerOpenerLinks::Get().TryGetLayerLockedMessage;
    message_ = lockedMessage ? lockedMessage(targetLayerType).value_or("") : "";
}

}  // namespace game
