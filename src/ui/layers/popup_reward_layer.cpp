#include "ui/layers/popup_reward_layer.h"

#include <utility>

#include "ui/layer_manager.h"

namespace game {

void PopupRewardLayer::Open(PopupRewardLayerData data) {
    Close();
    shown_ = std::move(data);
}

const PopupRewardLayerData* PopupRewardLayer::Shown() {
    return shown_ ? &*shown_ : nullptr;
}

void PopupRewardLayer::Close() {
    if (!shown_) return;
    engine::Action closeAction = std::move(shown_->CloseAction);
    shown_.reset();
    closeAction();
}

void LayerManager::ShowPopupRewardLayer(PopupRewardLayerData data, LayerGroupCallback onShown) {
    PopupRewardLayer::Open(std::move(data));
    if (onShown) onShown(nullptr);
}

}  // namespace game
