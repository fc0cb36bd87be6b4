#pragma once

#include <optional>

#include "ui/layers/popup_reward_layer_data.h"

namespace game {

// The reward popup: lists the rewards of its data and runs the data's close action once when closed.
class PopupRewardLayer {
public:
    PopupRewardLayer() = delete;

    // Replaces what is on screen; a popup already shown closes first.
    static void Open(PopupRewardLayerData data);
    // The data on screen, or none.
    static const PopupRewardLayerData* Shown();
    // Closes the popup and runs its close action; nothing when none is shown.
    static void Close();

private:
    static inline std::optional<PopupRewardLayerData> shown_;
};

}  // namespace game
