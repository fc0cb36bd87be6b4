#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "core/layer_type.h"

namespace engine {
class GameObject;
}

namespace game {
class LayerBase;
class LayerManager;
}  // namespace game

namespace app {

// The offer popups the main menu's chains open by themselves: the offer packs, daily remove-ads, starter
// pack, stage offer, piggy bank, growth fund and deluxe starter pack.
bool IsOfferPopup(game::LayerType layerType);
// The offer popup of the group on top, if that group is a popup holding one.
std::optional<game::LayerType> TopOfferPopup(const game::LayerManager& layers);
// The control a player closes the popup with: the offer pack's own close button, else the last
// close-group button inside it (the one on the panel, above its dimmed background); none when it has none.
engine::GameObject* OfferPopupCloseControl(game::LayerBase* popup);

// Clears the main menu for the menu loop, one popup group at a time: an offer popup is told,
// "offers: <layer> shown", and its close control pressed the frame after; any other popup is closed as a
// back press closes it. Main thread only.
class MenuPopupCloser {
public:
    // Frames a pressed close may take before the popup is closed as a back press would.
    static constexpr int64_t kFramesToClose = 30;

    explicit MenuPopupCloser(std::ostream& out) : out_(out) {}

    // With a popup group on top of the layer manager (its queue idle).
    void CloseTop(int64_t frame, game::LayerManager& layers);
    // Nothing covers the menu: an offer popup shown next is told again.
    void Cleared() { told_.reset(); }

private:
    std::ostream& out_;
    // The offer popup on top was told shown: its close is pressed from the next frame on.
    std::optional<game::LayerType> told_;
    std::optional<int64_t> pressedAt_;
};

}  // namespace app
