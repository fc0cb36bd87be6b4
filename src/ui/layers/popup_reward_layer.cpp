#include "ui/layers/popup_reward_layer.h"

#include <utility>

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

}  // namespace game
