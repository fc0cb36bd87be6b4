/*
 * Tracks the active in-run gem bar through a static reference and lets it fly gems only while the
 * menu's gem bar is out of the last shown group.
 */
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"

#include "ui/layers/layer_manager.h"

namespace game {

bool UIGemGamePlayLayer::IsInGameFlyActive() {
    const UIGemGamePlayLayer* active = ActiveInGameLayer();
    return active != nullptr && active->isActiveAndEnabled();
}

void UIGemGamePlayLayer::Awake() {
    (void)&resetAtBoot_;
    UIGemLayer::Awake();
    activeInGame_ = this;
}

void UIGemGamePlayLayer::OnDestroy() {
    // A newer bar may have taken the slot in its own Awake, so only the current holder clears it.
    if (activeInGame_.Raw() == this) activeInGame_ = {};
    UIGemLayer::OnDestroy();
}

bool UIGemGamePlayLayer::IsFlightBlocked() const {
    // This replaces the base rule instead of adding to it; without a manager nothing is blocked.
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    return layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::GemLayer);
}

}  // namespace game
