#pragma once

#include <deque>

#include "core/mono_singleton.h"
#include "core/show_layer_group_data.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "ui/popup_reward_layer_data.h"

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
    // Queues the buy-energy popup; onDone runs once it is shown.
    void ShowPopupBuyEnergyLayer(LayerGroupCallback onDone = {});

    // The canvas group over all layers; the one on the manager's own object unless set.
    engine::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(engine::CanvasGroup* canvasGroup) { canvasGroup_ = canvasGroup; }
    // Makes the canvas group over all layers visible, interactive and hit-testable, whatever the flag says.
    void SetActiveLayerAll(bool active);

    // Requests not yet shown, oldest first.
    const std::deque<ShowLayerGroupData>& QueuedGroups() const { return showQueue_; }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override { canvasGroup_ = clones.Remap(canvasGroup_); }

private:
    void ShowGroupLayerAsync(ShowLayerGroupData data);

    std::deque<ShowLayerGroupData> showQueue_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace game
