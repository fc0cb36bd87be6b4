#pragma once

#include "core/action_sealed.h"

namespace game {

// The main menu layer's own events, here so that code below the screens can listen to them.
struct MainMenuLayerEvents {
    // Raised whenever a main menu initialises its data.
    static inline ActionSealed<> OnLayerInit;
};

}  // namespace game
