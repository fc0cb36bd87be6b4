#pragma once

#include <string>

#include "config/hero_mastery_upgrade_type.h"
#include "core/multicast_delegate.h"
#include "data/records/player_stats.h"

namespace game {

// The hero's permanent stats between runs and the unlocking of his skills. No hero has a mastery table
// yet, so mastery adds nothing and unlocks every exclusive skill. Main thread only.
class HeroProgressionService {
public:
    HeroProgressionService() = delete;

    // The owned hero's mastery level; 0 when he is not owned or no save is loaded.
    static int GetMasteryLevel(int heroId);
    // The sum of the hero's mastery steps of that kind up to his level (every step passed counts); 0 for a
    // hero not configured, without a mastery table or not owned.
    static float GetMasteryBonus(int heroId, HeroMasteryUpgradeType type);
    // Base and mastery stats with the main-menu upgrades: what the save's PlayerStats holds.
    static PlayerStats GetPermanentStatsWithoutEquipment(int heroId);
    // Stores the selected hero's permanent stats in the save's PlayerStats (created when missing); false
    // without a save or a selected hero.
    static bool RebuildSelectedHeroStats();
    // All eleven fields.
    static void CopyStats(const PlayerStats& source, PlayerStats& target);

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
    // Raises OnHeroProgressionChanged.
    static void NotifyProgressionChanged();
    static inline MulticastDelegate<> OnHeroProgressionChanged;
};

}  // namespace game
