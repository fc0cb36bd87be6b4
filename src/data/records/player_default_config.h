/*
 * Holds a player's starting values and lists them by name for a visitor, which can read them or
 * put others in their place. ApplyCombatStats then copies the combat part into a PlayerStats. The
 * struct declares no kForm, so it does not meet the Record concept and the binary record codec
 * does not accept it.
 */
#pragma once

#include <vector>

#include "data/records/player_stats.h"

namespace game {

// The player's default configuration; the game content may set other values.
struct PlayerDefaultConfigSO {
    float Health = 10;
    float MainMenuUpgradeHpMilestone = 10;
    int MainMenuUpgradeIncomeBaseCost = 20;
    int MainMenuPowerUpInitialBreakthroughCost = 800;
    int MainMenuPowerUpStage1InitialBreakthroughCost = 400;
    // Ascending, but not evenly spaced: the steps are 40000 from 40000 up to 480000, the next is
    // 80000 (to 560000), then 40000 again. A price therefore has to be looked up here and cannot
    // be computed from its position.
    std::vector<int> PowerUpPriceMilestones = {1000,   5000,   20000,  40000,  80000,  120000, 160000,
                                               200000, 240000, 280000, 320000, 360000, 400000, 440000,
                                               480000, 560000, 600000, 640000, 680000};
    float DamagePunch = 4.5f;
    float RangePunch = 4.5f;
    float CriticalChange = 0;
    float CriticalDamage = 1.5f;
    float KnockBack = 0.5f;
    float LifeSteal = 0;
    float RatePunch = 1;
    float AttackSearchInterval = 0.1f;

    // Self is deduced as const or non-const, so one list serves visitors that read and visitors
    // that assign.
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("Health", self.Health);
        v.Member("MainMenuUpgradeHpMilestone", self.MainMenuUpgradeHpMilestone);
        v.Member("MainMenuUpgradeIncomeBaseCost", self.MainMenuUpgradeIncomeBaseCost);
        v.Member("MainMenuPowerUpInitialBreakthroughCost", self.MainMenuPowerUpInitialBreakthroughCost);
        v.Member("MainMenuPowerUpStage1InitialBreakthroughCost",
                 self.MainMenuPowerUpStage1InitialBreakthroughCost);
        v.Member("PowerUpPriceMilestones", self.PowerUpPriceMilestones);
        v.Member("DamagePunch", self.DamagePunch);
        v.Member("RangePunch", self.RangePunch);
        v.Member("CriticalChange", self.CriticalChange);
        v.Member("CriticalDamage", self.CriticalDamage);
        v.Member("KnockBack", self.KnockBack);
        v.Member("LifeSteal", self.LifeSteal);
        v.Member("RatePunch", self.RatePunch);
        v.Member("AttackSearchInterval", self.AttackSearchInterval);
    }

    // The combat stats a new hero starts from (health aside).
    void ApplyCombatStats(PlayerStats& stats) const {
        // Only these seven fields are assigned; Health, both enemy limits and GoldMul in `stats`
        // keep the values they had.
        stats.DamagePunch = DamagePunch;
        stats.RangePunch = RangePunch;
        stats.CriticalChange = CriticalChange;
        stats.CriticalDamage = CriticalDamage;
        stats.KnockBack = KnockBack;
        stats.LifeSteal = LifeSteal;
        stats.RatePunch = RatePunch;
    }
};

}  // namespace game
