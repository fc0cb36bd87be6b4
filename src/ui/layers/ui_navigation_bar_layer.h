#pragma once

#include "core/bottom_bar_tab_type.h"
#include "ui/layers/layer_base.h"

namespace game {

// The main menu's bottom bar. The current tab is one for the whole game.
class UINavigationBarLayer : public LayerBase {
public:
    UINavigationBarLayer() : LayerBase(LayerType::NavigationBarLayer) {}

    static BottomBarTabType CurrentTab() { return currentTab_; }
    // Marks the tab of a main screen as current; animate plays the bar's move (not yet drawn).
    static void SetBottomBarTabActive(BottomBarTabType type, bool animate);
    // Marks the tab of the main screen a sub-page belongs to.
    void SetSubpageTabActive(BottomBarTabType type) { SetBottomBarTabActive(type, false); }

private:
    static BottomBarTabType currentTab_;
};

}  // namespace game
