#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/combat/critical_chance.h"
#include "equipment/stats_type.h"
#include "hero/collected_reward_data.h"

namespace game {

class BaseAbilities;
struct StatUpgradeInfor;

// The hero's statistics for one run, with the level-up cards' calculator and what the arena's drops
// collected. Every setter stores first and then raises its GameEventManager action; a float setter that
// finds an approximately equal value (Approximately) stores and raises nothing, an integer one an equal
// value. Nothing here is saved. Main thread only.
class CombatStats {
public:
    static constexpr float MinRangePunch = 2;
    static constexpr float MaxRangePunch = 10;
    static constexpr float MaxCriticalChange = 100;
    // A capped stat counts as at its cap from (cap - ValueCapTolerance) upward.
    static constexpr float ValueCapTolerance = 0.001f;

    using SkillList = std::vector<std::shared_ptr<BaseAbilities>>;

    // A run's first values.
    struct StartingValues {
        float Health = 0;
        float DamagePunch = 0;
        float RangePunch = 0;
        float RatePunch = 0;
        float CriticalChange = 0;
        float CriticalDamage = 0;
        int MaxEnemiesHitLeft = 0;
        int MaxEnemiesHitRight = 0;
        float KnockBack = 0;
        float ExpMul = 0;
        float GoldMul = 0;
        float LifeSteal = 0;
        int Level = 1;
        float Experience = 0;
    };
    // Stores them (the maximum health as the health, not below 0) without events: the owner announces the
    // new stats itself once all are in.
    void SetStartingValues(const StartingValues& values);

    float Health() const { return health_; }
    void SetHealth(float value);
    float MaxHealth() const { return maxHealth_; }
    // Values of 0 or less (and NaN) store 0; raises nothing.
    void SetMaxHealth(float value);
    // One basic attack's damage, also the base of skill damage.
    float DamagePunch() const { return damagePunch_; }
    void SetDamagePunch(float value);
    // The arena range is 1.5 × this.
    float RangePunch() const { return rangePunch_; }
    void SetRangePunch(float value);
    // Seconds between two basic attacks.
    float RatePunch() const { return ratePunch_; }
    void SetRatePunch(float value);
    // Percent, 0 to 100.
    float CriticalChange() const { return criticalChange_; }
    void SetCriticalChange(float value);
    // The damage factor of a critical hit.
    float CriticalDamage() const { return criticalDamage_; }
    void SetCriticalDamage(float value);
    // Extra enemies one basic attack may hit.
    int MaxEnemiesHitLeft() const { return maxEnemiesHitLeft_; }
    void SetMaxEnemiesHitLeft(int value);
    int MaxEnemiesHitRight() const { return maxEnemiesHitRight_; }
    void SetMaxEnemiesHitRight(int value);
    float KnockBack() const { return knockBack_; }
    void SetKnockBack(float value);
    // Added fractions on picked-up experience and gold (0.1 = +10 %).
    float ExpMul() const { return expMul_; }
    void SetExpMul(float value);
    float GoldMul() const { return goldMul_; }
    void SetGoldMul(float value);
    float LifeSteal() const { return lifeSteal_; }
    void SetLifeSteal(float value);
    int Level() const { return level_; }
    void SetLevel(int value);
    // Experience gathered toward the next level; its event drives the level-ups.
    float Experience() const { return experience_; }
    void SetExperience(float value);
    // Percent added to the damage of the skills that use the bonus.
    float SkillDamageBonusPercent() const { return skillDamageBonusPercent_; }
    void SetSkillDamageBonusPercent(float value);
    // The skills run in this run; an entry may be empty (a free slot). Code that edits the list in place
    // raises OnCombatStats_SkillAttachedChanged itself.
    const SkillList& SkillAttached() const { return skillAttached_; }
    SkillList& SkillAttached() { return skillAttached_; }
    // The list itself again is ignored; any other is copied in.
    void SetSkillAttached(const SkillList& skills);

    // Percent points clamped to 0..100 (a fraction is not read as one: 0.1 is 0.1 %).
    static float NormalizeCriticalChancePercent(float value) { return CriticalChancePercent(value); }

    // --- Stats by type and the level-up cards ---

    // Types without a value here read 0.
    float GetStatCurrentValue(StatsType stat) const;
    // Writes through the stat's setter with its limits (range 2..10, critical chance 0..100, counts and
    // level rounded halves to even and saturated); the earn types collect the difference. Types without a
    // value here write nothing.
    void SetStatValue(StatsType stat, float value);
    // The stat's value after the upgrade.
    float ComputeNewValue(const StatUpgradeInfor& upgrade) const;
    // Refused without a record, past the record's MaxUpgradeLevel of upgrades of its stat, at the stat's
    // cap, and when the upgrade would change nothing.
    bool CanApplyStatUpgrade(const StatUpgradeInfor* upgrade) const;
    // As CanApplyStatUpgrade; critical damage is never offered without critical chance.
    bool CanOfferStatUpgrade(const StatUpgradeInfor* upgrade) const;
    // Stores the new value, counts the upgrade and raises OnCombatStats_StatUpgradeApplied; nothing when
    // it cannot apply.
    void ApplyStatUpgrade(const StatUpgradeInfor* upgrade);
    int GetStatUpgradeLevel(StatsType stat) const;
    void IncrementStatUpgradeLevel(StatsType stat);
    // maxLevel 1 or more and that many upgrades of the stat taken.
    bool IsStatMaxed(StatsType stat, int maxLevel) const;
    // Critical chance from 99.999, range from 9.999; other stats have no cap.
    bool IsStatAtValueCap(StatsType stat) const;
    void ResetUpgradeLevels();

    // Forgets the run's upgrades, skill damage bonus and collected rewards (no gold is taken back).
    void ResetStatsForNewRun();

    // --- Collected rewards ---

    // One record per currency or key kind, in order of first pick-up.
    const std::vector<CollectedResourceData>& CollectedResources() const { return collectedResources_; }
    const std::vector<CollectedKeyData>& CollectedKeys() const { return collectedKeys_; }
    // 0 when none was collected.
    float GetCollectedResource(ResourceTypes type) const;
    int GetCollectedKeyCount(KeyType type) const;
    // The part of the collected amount that fortune bonuses added, at most that amount.
    float GetCollectedFortuneBonus(ResourceTypes type) const;
    int GetCollectedFortuneBonus(KeyType type) const;
    // Adds to the currency's amount (not below 0) and a non-negative fortune part; nothing for an amount
    // of exactly 0. Unknown types and amounts that are not finite are refused with an error logged.
    void AddCollectedResource(ResourceTypes type, float amount, float fortuneBonus);
    void AddCollectedKey(KeyType type, int amount, int fortuneBonus);
    // Gold is paid into the balance at once in whole coins (halves to even, unsaved): fractions accumulate
    // and are paid when the rounded total moves.
    void AddCollectedGold(float amount, float fortuneBonus);
    // Forgets the run's collected rewards; with revokeImmediatelyCreditedGold the gold paid during the run
    // is taken back from the balance (unsaved).
    void DiscardCollectedRewards(bool revokeImmediatelyCreditedGold);

private:
    CollectedResourceData* FindResource(ResourceTypes type);
    const CollectedResourceData* FindResource(ResourceTypes type) const;
    const CollectedKeyData* FindKey(KeyType type) const;
    // Whole coins of the collected gold, halves to even.
    int CreditedGoldCoins() const;

    float health_ = 0;
    float maxHealth_ = 0;
    float damagePunch_ = 0;
    float rangePunch_ = 0;
    float ratePunch_ = 0;
    float criticalChange_ = 0;
    float criticalDamage_ = 0;
    int maxEnemiesHitLeft_ = 0;
    int maxEnemiesHitRight_ = 0;
    float knockBack_ = 0;
    float expMul_ = 0;
    float goldMul_ = 0;
    float lifeSteal_ = 0;
    int level_ = 1;
    float experience_ = 0;
    float skillDamageBonusPercent_ = 0;
    SkillList skillAttached_;

    std::vector<CollectedResourceData> collectedResources_;
    std::vector<CollectedKeyData> collectedKeys_;
    std::map<ResourceTypes, float> collectedFortuneBonus_;
    std::map<KeyType, int> collectedKeyFortuneBonus_;
    // Missing stats count 0.
    std::map<StatsType, int> statUpgradeLevels_;
};

// Whether two floats differ by less than max(1e-6 × the larger magnitude, 8 × the smallest positive float).
bool Approximately(float a, float b);

}  // namespace game
