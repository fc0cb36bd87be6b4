#pragma once

#include "core/multicast_delegate.h"

namespace game {

enum class MainMenuUpgradeType { MaxHP = 0, Income = 1, PowerUp = 2 };

// The three main-menu upgrades bought between runs.
class MainMenuUpgradeManager {
public:
    MainMenuUpgradeManager() = delete;

    static inline MulticastDelegate<> OnUpgradesChanged;
    // An upgrade was bought (the arena plays its effect).
    static inline MulticastDelegate<MainMenuUpgradeType> OnUpgradeSucceeded;

    // Back to level 1 for a new stage; saves and tells the listeners. Nothing without upgrade data.
    static void ResetUpgrades();

    // A run on the first stage ended (won, lost or abandoned): the upgrades unlock once, saved and told to
    // the listeners. Nothing without upgrade data or when already unlocked.
    static void MarkFirstStageRunCompleted();

    // The configured health step unit, at least 0.01; 10 without configuration.
    static float GetMaxHpMilestone();
    // Health the max-health upgrade at that level adds; level 1 (or below) adds nothing.
    static float GetMaxHpUpgradeBonus(int level);
    // The gold multiplier of the income upgrade at that level; 1 at level 1.
    static float GetIncomeMultiplier(int level);
    struct PowerUpStats {
        float damageMultiplier = 1;
        int attackTargets = 1;
    };
    // The power-up upgrade at that level: 1 target at level 1, 2 at levels 2 to 5, 3 at 6 to 10, 4 from 11
    // on; the damage multiplier grows 0.1 per normal purchase and 0.5 per breakthrough from the fourth rank
    // on (levels 1 to 17: 1.0, 1.0, 1.1, 1.2, 1.3, 1.3, 1.4, ... 2.2, 2.7).
    static PowerUpStats GetPowerUpStats(int level);
};

}  // namespace game
