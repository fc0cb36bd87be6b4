#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/combat/critical_chance.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"

namespace game {

class BaseAbilities;

// The hero's statistics for one run. Health, experience and level announce their changes through the
// hero's stat events; the other values are read where they are used. Main thread only.
class CombatStats {
public:
    float DamagePunch = 0;
    float RangePunch = 0;
    float RatePunch = 0;
    float CriticalChange = 0;  // percent
    float CriticalDamage = 0;  // multiplier
    int MaxEnemiesHitLeft = 0;
    int MaxEnemiesHitRight = 0;
    float KnockBack = 0;
    float ExpMul = 0;
    float GoldMul = 0;
    float LifeSteal = 0;
    float SkillDamageBonus = 0;
    // The skills attached in this run.
    std::vector<std::shared_ptr<BaseAbilities>> SkillAttached;

    float Health() const { return health_; }
    // Not clamped; an approximately equal value changes nothing, any other raises the health event.
    void SetHealth(float value);
    float MaxHealth() const { return maxHealth_; }
    // Floored at 0.
    void SetMaxHealth(float value);
    float Experience() const { return experience_; }
    // An approximately equal value changes nothing, any other raises the experience event (which drives
    // the level-ups).
    void SetExperience(float value);
    int Level() const { return level_; }
    // An equal value changes nothing, any other raises the level event.
    void SetLevel(int value);

    // A run's starting values, set without events: the owner announces the new stats itself.
    void SetStartingValues(float health, int level, float experience);

    // Forgets the run's upgrades, skill damage bonus and collected rewards (no gold is taken back).
    void ResetStatsForNewRun();

    // Gold picked up in the run, its fortune part counted apart. The balance is paid at once in whole
    // coins (unsaved): fractions accumulate and are paid when the rounded total moves. Never below 0.
    void AddCollectedGold(float amount, float fortuneBonus);
    float CollectedGold() const { return collectedGold_; }
    float CollectedGoldFortune() const { return collectedGoldFortune_; }
    // Resources and keys picked up in the run, their fortune part counted apart (at most the total); paid
    // when the run is claimed. Types outside the known range are ignored.
    void AddCollectedResource(ResourceTypes type, float amount, float fortuneBonus);
    void AddCollectedKey(KeyType type, int amount, int fortuneBonus);
    float CollectedResource(ResourceTypes type) const;
    float CollectedResourceFortune(ResourceTypes type) const;
    int CollectedKeys(KeyType type) const;
    int CollectedKeysFortune(KeyType type) const;
    // Forgets the run's collected rewards; with revokeImmediatelyCreditedGold the gold paid during the run
    // is taken back from the balance (unsaved).
    void DiscardCollectedRewards(bool revokeImmediatelyCreditedGold);

    // A value in (0, 1) is a fraction and becomes percent; the result is clamped to 0..100.
    static float NormalizeCriticalChancePercent(float value) { return CriticalChancePercent(value); }

private:
    float health_ = 0;
    float maxHealth_ = 0;
    float experience_ = 0;
    int level_ = 0;
    float collectedGold_ = 0;
    float collectedGoldFortune_ = 0;
    struct Collected {
        float total = 0;
        float fortune = 0;
    };
    std::array<Collected, 11> collectedResources_{};
    std::array<Collected, 2> collectedKeys_{};
};

// Whether two floats differ by less than max(1e-6 × the larger magnitude, 8 × the smallest positive float).
bool Approximately(float a, float b);

}  // namespace game
