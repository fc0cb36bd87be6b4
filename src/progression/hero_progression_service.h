#pragma once

#include "data/records/player_stats.h"

namespace game {

// The hero's permanent stats between runs and the unlocking of his skills. No hero has a mastery table
// yet, so mastery adds nothing and unlocks every exclusive skill. Main thread only.
class HeroProgressionService {
public:
    HeroProgressionService() = delete;

    // New stats from the player default configuration (Health 10, CriticalDamage 1.5, RatePunch 1 and 0
    // for the rest without one), the critical chance in percent.
    static PlayerStats GetBaseAndMasteryStats(int heroId);
    // With a save record loaded: the max-health upgrade's health and the income upgrade's gold multiplier
    // (levels 1 when the upgrade record is missing).
    static void ApplyMainMenuUpgrades(PlayerStats& stats);
    // Base and mastery stats with the main-menu upgrades.
    static PlayerStats GetPreviewStats(int heroId);
    // False for a skill id below 1, a hero missing from the database or not owned, or a skill outside
    // the hero's exclusive skills; true otherwise.
    static bool IsSkillUnlocked(int heroId, int skillId);
};

}  // namespace game
