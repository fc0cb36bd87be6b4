#pragma once

#include <deque>

#include "core/mono_singleton.h"
#include "ui/popup_reward_layer_data.h"
#include "ui/show_layer_group_data.h"

namespace game {

// Owner of the screen layers. Requests to show a group of screens wait in one queue and are shown one at a
// time; a request's OnShowComplete runs once its group is on screen.
class LayerManager : public MonoSingleton<LayerManager> {
public:
    // Queues the main-menu group; onDone runs once it is shown.
    void ShowMainMenuLayer(LayerGroupCallback onDone = {});
    // Queues the in-run group; onDone runs once it is shown.
    void ShowGamePlayLayer(LayerGroupCallback onDone = {});
    // Queues the reward popup; onShown runs once it is shown.
    void ShowPopupRewardLayer(PopupRewardLayerData data, LayerGroupCallback onShown = {});
    // Queues the store-update screen as a popup; onDone runs once it is shown.
    void ShowCheckUpdateLayer(LayerGroupCallback onDone = {});

    // Requests not yet shown, oldest first.
    const std::deque<ShowLayerGroupData>& QueuedGroups() const { return showQueue_; }

private:
    void ShowGroupLayerAsync(ShowLayerGroupData data);

    std::deque<ShowLayerGroupData> showQueue_;
};

}  // namespace game
