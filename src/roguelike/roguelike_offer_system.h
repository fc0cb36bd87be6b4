#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/rarity_type.h"
#include "roguelike/roguelike_card.h"
#include "roguelike/roguelike_config_so.h"
#include "roguelike/roguelike_offer_keys.h"
#include "skills/framework/skill_stat_type.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class CombatStats;
class PlayerControl;
class SkillUpgradeDatabaseSO;
class SkillUpgradeEntry;
class StatUpgradeDatabaseSO;
class StatUpgradeScenarioConfigSO;

// Draws the cards of a level-up offer for the hero: a group roll (hero stat or skill), then a rarity roll
// and a pick within the tables, never two cards with one content key. Every draw comes from the shared
// generator. Main thread only.
class RoguelikeOfferSystem {
public:
    using SkillList = std::vector<std::shared_ptr<BaseAbilities>>;

    virtual ~RoguelikeOfferSystem() = default;

    // The stat table when no scenario applies.
    std::shared_ptr<StatUpgradeDatabaseSO> statDatabase;
    // Stat tables by stage and wave; may be unset.
    std::shared_ptr<StatUpgradeScenarioConfigSO> statScenarioConfig;
    // The skill table of a player without a hero configuration, and the source of heroSkillPool.
    std::shared_ptr<SkillUpgradeDatabaseSO> skillDatabase;
    std::shared_ptr<RoguelikeConfigSO> roguelikeConfig;
    // The skill pool of a player without a hero configuration; refilled from skillDatabase by Start.
    SkillList heroSkillPool;

    // Builds the default tables' indexes and brings heroSkillPool in line with skillDatabase.
    void Start();

    // Up to three cards for the hero; fewer when the tables run out, none without statistics. Virtual so
    // that a test can script the offers a run sees.
    virtual std::vector<RoguelikeCard> GenerateOffer(PlayerControl& hero, int picksPerOffer);
    // The free slots among the ones the hero may fill.
    virtual int CountEmptySkillSlots(PlayerControl& hero) const;

    // At each wave start: a campaign run with a save takes the scenario table of its (stage, wave), if
    // any; every other case goes back to statDatabase.
    void OnWaveStarted(int waveNumber);
    // Drops the scenario table (run reset).
    void ResetStatDatabase();
    // The scenario table when one is set, else statDatabase.
    const std::shared_ptr<StatUpgradeDatabaseSO>& StatDatabase() const;

    // The skills the hero may be offered: an owned hero's exclusive skills that his weapon supports and
    // that are unlocked; without a hero configuration, heroSkillPool's supported skills.
    SkillList GetHeroSkillPool(const PlayerControl& hero) const;
    // The hero configuration's skill table, else skillDatabase.
    const SkillUpgradeDatabaseSO* GetSkillUpgradeDatabase(const PlayerControl& hero) const;
    // 0 without a skill pool; else 1, 2 or 3 by the campaign stage shown to the player (stage 1 when no
    // save exists, logged).
    int GetMaxOpenSkillSlots(const PlayerControl& hero) const;
    // The first free slot among the open ones; -1 when all are taken.
    int GetEmptySkillSlot(const PlayerControl& hero) const;

    // One card of the hero-stat or the skill group, up to 250 attempts, then a fallback stat card.
    std::optional<RoguelikeCard> RollCard(PlayerControl& hero, const OfferKeySet& keys, bool allowNewSkill);
    // A stat card of the rolled rarity (of any rarity when none has it) whose stat is not in keys.
    std::optional<HeroStatCardData> RollHeroStatCard(const CombatStats& stats, const OfferKeySet& keys) const;
    // A stat card whose stat is not in keys, of any rarity, without a rarity roll.
    std::optional<HeroStatCardData> FallbackHeroStatCard(const CombatStats& stats,
                                                         const OfferKeySet& keys) const;
    // A skill of the pool: an upgrade when the hero runs it, else (when allowed) a new-skill card for the
    // first free slot.
    std::optional<RoguelikeCard> RollSkillCard(PlayerControl& hero, const OfferKeySet& keys,
                                               bool allowNewSkill) const;
    // An upgrade of a running skill: the rolled kind, or Cooldown once when a Damage or Special roll finds
    // nothing.
    std::optional<SkillUpgradeCardData> RollSkillUpgradeCard(PlayerControl& hero,
                                                             const std::shared_ptr<BaseAbilities>& skill,
                                                             const OfferKeySet& keys) const;
    // A weighted pick among the skill's entries of that kind whose keys are free: the entries below their
    // level limit (all of them when none is), of the rarity when any has it, and for Special of at least
    // their required rarity when any is. None when nothing is left or the weights add up to nothing.
    const SkillUpgradeEntry* TryGetSkillUpgradeConfig(const PlayerControl& hero, const BaseAbilities& skill,
                                                      SkillStatType statType, RarityType rarity,
                                                      const AbilityRuntimeInstance& runtime,
                                                      const OfferKeySet& keys) const;

    // The configuration's; 0 without one.
    int RerollAdsLimitPerPlay() const {
        return roguelikeConfig ? roguelikeConfig->RerollAdsLimitPerPlay() : 0;
    }
    int ClaimAllAdsLimitPerPlay() const {
        return roguelikeConfig ? roguelikeConfig->ClaimAllAdsLimitPerPlay() : 0;
    }
    int RerollGemCost() const { return roguelikeConfig ? roguelikeConfig->RerollGemCost() : 0; }
    int ClaimAllGemCost() const { return roguelikeConfig ? roguelikeConfig->ClaimAllGemCost() : 0; }

private:
    enum class StatCardRarity { Rolled, Any };

    // A stat card among the table's candidates; a rolled rarity is drawn once there are candidates.
    std::optional<HeroStatCardData> PickHeroStatCard(const CombatStats& stats, const OfferKeySet& keys,
                                                     StatCardRarity rarityChoice) const;

    std::shared_ptr<StatUpgradeDatabaseSO> scenarioStatDatabase_;
};

}  // namespace game
