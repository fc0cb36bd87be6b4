#pragma once

#include "core/multicast_delegate.h"

namespace game {

// The three main-menu upgrades bought between runs.
class MainMenuUpgradeManager {
public:
    MainMenuUpgradeManager() = delete;

    static inline MulticastDelegate<> OnUpgradesChanged;

    // Back to level 1 for a new stage; saves and tells the listeners. Nothing without upgrade data.
    static void ResetUpgrades();
};

}  // namespace game
