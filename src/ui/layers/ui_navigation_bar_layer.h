#pragma once

#include <optional>
#include <vector>

#include "core/bottom_bar_tab_type.h"
#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

class BottomNavToggle;

// The row of tabs under the main menu and the tab screens. A press requests its tab and slides the
// highlight under it at once; the tab becomes current when the layer manager confirms its screen
// (GameEventBus::SetBottomBarTabActive), and a confirmation for another tab is ignored while a request is
// pending. The current tab is one for the whole game. Main thread only.
class UINavigationBarLayer : public LayerBase {
public:
    static constexpr float kSelectionMoveSeconds = 0.1f;

    UINavigationBarLayer() : LayerBase(LayerType::NavigationBarLayer) {}

    std::vector<engine::ObjectLink<BottomNavToggle>> bottomBarToggles;
    engine::ObjectLink<engine::RectTransform> selectedBackground;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("bottomBarToggles", self.bottomBarToggles);
        v.Member("selectedBackground", self.selectedBackground);
    }

    static BottomBarTabType CurrentTabType() { return currentTab_; }
    // Home, as at the game's start (each host boot).
    static void ResetCurrentTab() { currentTab_ = BottomBarTabType::Home; }
    std::optional<BottomBarTabType> pendingTab() const { return pendingTab_; }

    // Accepts a press that asks for a tab not already asked for or shown (a sub-page's own tab counts as
    // not shown): it becomes the pending request and the highlight slides under it.
    bool OnTogglePressed(BottomNavToggle* toggle);
    // Withdraws the toggle's pending request; the highlight returns to the current tab.
    void CancelToggleRequest(BottomNavToggle* toggle);
    // Confirms a tab (ignored while another one is pending): every toggle takes its value, the tab becomes
    // current and the highlight moves under it (hidden for None).
    void SetActiveTab(BottomBarTabType tab, bool activeEvent, bool subpage);
    void SetBottomBarTabActive(BottomBarTabType tab, bool activeEvent) {
        SetActiveTab(tab, activeEvent, false);
    }
    void SetSubpageTabActive(BottomBarTabType tab) { SetActiveTab(tab, false, true); }
    // The highlight under the toggle's checkmark, sliding when animate and placed before; hidden without a
    // toggle.
    void MoveSelectionTo(BottomNavToggle* toggle, bool animate);
    BottomNavToggle* FindToggle(BottomBarTabType tab) const;
    void StopSelectionMove();

    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> AnimateSelectionAsync(float startX, float targetX, int version);
    // The highlight's pivot x in its parent's space.
    float SelectedBackgroundX() const;
    void SetSelectedBackgroundX(float x);

    static BottomBarTabType currentTab_;
    std::optional<BottomBarTabType> pendingTab_;
    bool subpageActive_ = false;
    int selectionVersion_ = 0;
    bool selectionMoving_ = false;
    float selectionTargetX_ = 0.0f;
    bool selectionPlaced_ = false;
};

}  // namespace game
