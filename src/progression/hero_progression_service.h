#pragma once

#include <string>

#include "core/multicast_delegate.h"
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
    // With a save record loaded: the max-health upgrade's health, the income upgrade's gold multiplier and
    // the power-up's extra targets and damage multiplier (levels 1 when the upgrade record is missing).
    static void ApplyMainMenuUpgrades(PlayerStats& stats);
    // Base and mastery stats with the main-menu upgrades.
    static PlayerStats GetPreviewStats(int heroId);
    // False for a skill id below 1, a hero missing from the database or not owned, or a skill outside
    // the hero's exclusive skills; true otherwise.
    static bool IsSkillUnlocked(int heroId, int skillId);

    // A loaded save, an owned hero with a next mastery step the diamonds cover. No hero has mastery steps
    // yet, so this is false.
    static bool CanAffordMasteryUpgrade(int heroId);
    // Some owned hero of the save passes CanAffordMasteryUpgrade.
    static bool HasAffordableMasteryUpgrade();
    // Adds the hero's mastery record at level 1 to the save (not written here); false with a failure text
    // ("Hero is already owned." for an owned one) when there is no save, no such playable hero, or he is
    // owned.
    static bool TryUnlockHeroFromReward(int heroId, std::string& failure);
    // Raises OnProgressionChanged.
    static void NotifyProgressionChanged();
    static inline MulticastDelegate<> OnProgressionChanged;
};

}  // namespace game
