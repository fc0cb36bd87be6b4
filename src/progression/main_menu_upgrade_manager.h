#pragma once

#include <cstdint>
#include <limits>

#include "core/multicast_delegate.h"

namespace game {

// Its member names are the texts the analytics events carry.
enum class MainMenuUpgradeType : int32_t { MaxHP = 0, Income = 1, PowerUp = 2 };

// The three main-menu stat upgrades bought with gold between runs: their values, prices, ranks and
// breakthroughs, the purchase, the feature unlock and the reset on every stage change. Levels start at 1;
// every operation that needs the save or its upgrade record gives its neutral answer (false, 0) without
// them. Missing configuration falls back to the defaults of PlayerDefaultConfigSO's upgrade fields.
//
// Levels from an edited or corrupt save may be anything: the formulas are computed wide, prices saturate at
// kUnaffordablePrice (INT32_MAX, which no balance affords) and values at the float maximum. Main thread only.
class MainMenuUpgradeManager {
public:
    MainMenuUpgradeManager() = delete;

    // A saturated price: no balance affords it.
    static constexpr int kUnaffordablePrice = std::numeric_limits<int32_t>::max();

    // After any level change, unlock or reset.
    static inline MulticastDelegate<> OnUpgradeChanged;
    // After a successful purchase only, after OnUpgradeChanged (the arena plays its effect).
    static inline MulticastDelegate<MainMenuUpgradeType> OnUpgradeSucceeded;

    // False without a save or upgrade record. A record not yet unlocked whose save has passed stage 1
    // (LevelProgress above 1) is unlocked and saved here, and the answer is true.
    static bool IsFeatureUnlocked();

    // ---- Values ----
    // milestone x 5^(L div 10) x (1 + 0.25 x (L mod 10)) with L = max(level - 1, 0): 10, 12.5, ... 32.5, 50
    // at level 11 with the default milestone 10.
    static float GetMaxHpValue(int level);
    // Health the max-health upgrade at that level adds; level 1 (or below) adds nothing.
    static float GetMaxHpUpgradeBonus(int level);
    // The configured base health plus the bonus of that level.
    static float GetTotalMaxHp(int level);
    // The configured Health; 10 without configuration.
    static float GetDefaultBaseHealth();
    // The configured health step unit, at least 0.01; 10 without configuration.
    static float GetMaxHpMilestone();
    // The configured DamagePunch; 0 without configuration.
    static float GetPowerUpBaseDamage();
    // The gold multiplier of the income upgrade at that level: (1 + 0.05 x (s mod 10)) x 2^(s div 10) with
    // s = level - 1 (truncating, no clamp); 1 at level 1, 2 at level 11.
    static float GetIncomeMultiplier(int level);
    struct PowerUpStats {
        float damageMultiplier = 1;
        int attackTargets = 1;
    };
    // The power-up upgrade at that level: 1 target at level 1, 2 at levels 2 to 5, 3 at 6 to 10, 4 from 11
    // on; the damage multiplier grows 0.1 per normal purchase and 0.5 per breakthrough from the fourth rank
    // on (levels 1 to 17: 1.0, 1.0, 1.1, 1.2, 1.3, 1.3, 1.4, ... 2.2, 2.7).
    static PowerUpStats GetPowerUpStats(int level);

    // ---- Prices of the next purchase from a level (gold; 0 to kUnaffordablePrice) ----
    // 1.2^(level - 1) x the base health (single precision), rounded half to even: 10, 12, 14, 17, 21, ...
    static int GetMaxHpUpgradeCost(int level);
    // 1.2^(level - 1) x the income base cost (at least 1; 20 without configuration): 20, 24, 29, 35, ...
    static int GetIncomeUpgradeCost(int level);
    // The initial breakthrough price at level 1 (or below); then the rank's normal purchases share the
    // budget of two price points in the proportions 1 : 2 : ... : n (rounded to thousands, the last one
    // taking the remainder) and its breakthrough costs the next price point.
    static int GetPowerUpUpgradeCost(int level);

    // ---- Ranks and breakthroughs ----
    // (max(level - 1, 0) div purchasesPerRank) + 1; 1 when purchasesPerRank is 0.
    static int GetRank(int level, int purchasesPerRank);
    // max(level - 1, 0) mod purchasesPerRank; max(level - 1, 0) when purchasesPerRank is 0.
    static int GetRankProgress(int level, int purchasesPerRank);
    // The position inside the power-up rank: (0, 1) for level 1 or below, (level - 2, 4) for levels 2 to 5,
    // (level - 6, 5) for 6 to 10, ((level - 11) mod 6, 6) from 11 on.
    static void GetPowerUpRankProgress(int level, int& progress, int& purchasesPerRank);
    // The purchase from that level is a breakthrough: from levels 10, 20, 30, ...
    static bool IsMaxHpOrIncomeBreakthroughPurchase(int level);
    // The purchase from that level ends its power-up rank: levels 1 (and below), 5, 10, 16, 22, ...
    static bool IsPowerUpBreakthroughPurchase(int level);

    // ---- Purchase, unlock and reset ----
    // The price of the next purchase of a type at its saved level; false (cost 0) without a save or
    // upgrade record, or for an unknown type.
    static bool TryGetUpgradeCost(MainMenuUpgradeType type, int& cost);
    // Whether a balance covers a price; a saturated price (kUnaffordablePrice) never is.
    static bool CanAfford(int gold, int cost);
    // Buys one level of a type: false while the feature is locked, without a price, when the gold does not
    // cover it or the level cannot rise further. Otherwise takes the gold, raises the level, rebuilds the
    // selected hero's stats, sends the analytics, starts a save and raises OnUpgradeChanged, then
    // OnUpgradeSucceeded.
    static bool TryUpgrade(MainMenuUpgradeType type);
    // A run on the first stage ended (won, lost or abandoned): the upgrades unlock once, saved and told to
    // the listeners. Nothing without upgrade data or when already unlocked.
    static void MarkFirstStageRunCompleted();
    // The three levels back to 1 for a new stage (LastStageId and the unlock stay); rebuilds the selected
    // hero's stats, saves and tells the listeners. Nothing without upgrade data.
    static void ResetUpgrades();
    // The same reset, storing stageId as LastStageId, only when stageId differs from LastStageId.
    static void CheckAndResetUpgradesForStage(int stageId);

private:
    // Rank (1, 2, 3, then 4 on), breakthrough index (its number of normal purchases: 0, 3, 4, then 5) and
    // 1-based position of the purchase from that level; a breakthrough when position - 1 is the index.
    static void GetPowerUpPurchaseInfo(int level, int& rank, int& breakthroughIndex, int& position,
                                       bool& isBreakthrough);
    // The configured first power-up price (at least 1): the stage-1 price while the displayed stage is 1.
    static int GetInitialPowerUpBreakthroughCost();
    // Price point i (0 or more): the configured list (each at least 1), continued linearly past its end;
    // 1000 without a list. Wide, so that a budget of two points is exact; the prices saturate.
    static int64_t GetPowerUpPriceMilestone(int64_t index);
    // 1000 x the nearest whole number (halves to even) of x / 1000 (single-precision division); saturates.
    static int RoundToNearestThousand(float x);
};

}  // namespace game
