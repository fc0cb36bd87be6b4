#pragma once

#include <string>

#include "config/hero_mastery_upgrade_type.h"
#include "core/multicast_delegate.h"
#include "data/records/player_stats.h"

namespace game {

class HeroConfig;
struct HeroMasteryLevelConfig;

// The heroes the player owns, their mastery (bought step by step with diamonds) and the selected hero's
// permanent stats between runs. Operations that can be refused answer false with a failure text (empty on
// success): a fixed sentence for a rule, a localised text for a currency shortage. Every refusal leaves
// the save untouched. Main thread only.
class HeroProgressionService {
public:
    HeroProgressionService() = delete;

    // Ownership.
    // The save holds the hero's mastery record.
    static bool IsOwned(int heroId);
    // The owned hero's mastery level; 0 when he is not owned or no save is loaded.
    static int GetMasteryLevel(int heroId);
    // The hero's configuration; refused without a save ("Player data is unavailable.") or when the hero
    // database lacks him ("Hero is not configured."). Creates the save's empty hero list when missing.
    static bool TryGetHero(int heroId, const HeroConfig*& hero, std::string& failure);
    // Pays the hero's gem price and adds him at mastery level 1, saving in the background; does not select
    // him.
    static bool TryBuyHero(int heroId, std::string& failure);
    // Adds the hero's mastery record at level 1 (not saved, no event: the reward grant notifies once its
    // save has finished).
    static bool TryUnlockHeroFromReward(int heroId, std::string& failure);
    // Selects an owned hero for the next run; saves when the selection changed. Raises no event.
    static bool TryEquipHero(int heroId, std::string& failure);

    // Mastery.
    // The player's upgrade: one step, the event, the carnival report and a background save. Until that save
    // has ended a second upgrade of the same hero is refused with an empty failure text.
    static bool TryUpgradeMastery(int heroId, std::string& failure);
    // The same step without guard, event or save; the caller commits a batch with CommitMasterySave.
    static bool TryUpgradeMasteryDirect(int heroId, std::string& failure);
    // Raises OnHeroProgressionChanged, then saves in the background.
    static void CommitMasterySave();
    // The table's step of exactly currentLevel + 1 (steps are taken one level at a time; a gap ends the
    // table). Outputs 0 and none when false.
    static bool TryGetNextMasteryLevel(const HeroConfig* hero, int currentLevel, int& nextLevel,
                                       const HeroMasteryLevelConfig*& step);
    // As above at the hero's own mastery level.
    static bool TryGetNextMasteryLevel(int heroId, int& nextLevel, const HeroMasteryLevelConfig*& step);
    // A loaded save, an owned hero with a next step the diamonds cover (a negative cost never is).
    static bool CanAffordMasteryUpgrade(int heroId);
    // Some owned hero of the save passes CanAffordMasteryUpgrade.
    static bool HasAffordableMasteryUpgrade();
    // The sum of the hero's mastery steps of that kind up to his level (every step passed counts); 0 for a
    // hero not configured, without a mastery table or not owned.
    static float GetMasteryBonus(int heroId, HeroMasteryUpgradeType type);
    // False for a skill id below 1, a hero missing from the database or not owned, or a skill outside the
    // hero's exclusive skills. Otherwise whether his level reached the first UnlockSkill step naming the
    // skill; a skill no step names (or a hero without a table) is unlocked from the start.
    static bool IsSkillUnlocked(int heroId, int skillId);

    // Stats.
    // New stats from the player default configuration (Health 10, CriticalDamage 1.5, RatePunch 1 and 0 for
    // the rest without one), the critical chance in percent, with the owned hero's mastery bonuses
    // (RatePunch never below 0.05).
    static PlayerStats GetBaseAndMasteryStats(int heroId);
    // With a save loaded: adds the worn equipment's stat lines (the configuration holder's catalogue, rarity
    // and progression).
    static void ApplyEquippedEquipmentStats(PlayerStats& stats);
    // With a save record loaded: the max-health upgrade's health, the income upgrade's gold multiplier and
    // the power-up's extra targets and damage multiplier (levels 1 when the upgrade record is missing).
    static void ApplyMainMenuUpgrades(PlayerStats& stats);
    // The targets a power-up's attack count adds on each side: one per target beyond the first, at most 3.
    static int PowerUpExtraTargetsPerSide(int attackTargets);
    // Base and mastery stats with the main-menu upgrades: what the save's PlayerStats holds.
    static PlayerStats GetPermanentStatsWithoutEquipment(int heroId);
    // Base and mastery, equipment, main-menu upgrades, then the pets' percentages of the base and mastery
    // stats: what the hero screen shows and a run starts from.
    static PlayerStats GetPreviewStats(int heroId);
    // Stores the selected hero's permanent stats in the save's PlayerStats (created when missing); false
    // without a save or a selected hero.
    static bool RebuildSelectedHeroStats();
    // All eleven fields.
    static void CopyStats(const PlayerStats& source, PlayerStats& target);

    // Raises OnHeroProgressionChanged.
    static void NotifyProgressionChanged();
    // Raised after ownership or mastery changed.
    static inline MulticastDelegate<> OnHeroProgressionChanged;
};

}  // namespace game
