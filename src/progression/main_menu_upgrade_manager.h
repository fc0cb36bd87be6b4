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

    // The configured health step unit, at least 0.01; 10 without configuration.
    static float GetMaxHpMilestone();
    // Health the max-health upgrade at that level adds; level 1 (or below) adds nothing.
    static float GetMaxHpUpgradeBonus(int level);
    // The gold multiplier of the income upgrade at that level; 1 at level 1.
    static float GetIncomeMultiplier(int level);
};

}  // namespace game
