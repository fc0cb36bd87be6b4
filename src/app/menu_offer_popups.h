#pragma once

#include <ostream>
#include <set>

#include "core/layer_type.h"

namespace game {
class LayerManager;
}

namespace app {

// Tells each offer popup that comes on top of the main menu, "offers: <layer> shown", once while it shows
// (a popup put over it and closed again does not tell it twice; the bot closes it). Main thread only.
class MenuOfferPopupReport {
public:
    explicit MenuOfferPopupReport(std::ostream& out) : out_(out) {}

    // Once per frame on the menu.
    void Update(const game::LayerManager& layers);

private:
    std::ostream& out_;
    // The offer popups told that still show.
    std::set<game::LayerType> told_;
};

}  // namespace app
