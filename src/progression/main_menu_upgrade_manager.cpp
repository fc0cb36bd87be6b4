/*
 * Computes the values and prices of the three main-menu upgrades and carries out their purchase,
 * unlocking and reset on the loaded save. Values and prices are worked out from a level and the
 * player default configuration, with fixed fallbacks when there is none. The price for a level
 * pays for the step from that level to the next. A purchase charges the gold, raises the level,
 * rebuilds the selected hero's stats, reports to analytics, starts a save and raises the events
 * last. Extreme levels and prices are held at a bound rather than overflowing.
 */
#include "progression/main_menu_upgrade_manager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/platform/static_resets.h"
#include "engine/text/rounding.h"
#include "progression/hero_progression_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Drops the listeners of both events when the static reset runs; the upgrade levels live in the
// save and are not touched.
const engine::StaticResetRegistration kMainMenuUpgradeManagerReset{
    "MainMenuUpgradeManager events", [] {
        MainMenuUpgradeManager::OnUpgradeChanged.Clear();
        MainMenuUpgradeManager::OnUpgradeSucceeded.Clear();
    }};

// The loaded save's upgrade record; none without a save or record.
MainMenuUpgradeData* LoadedUpgradeRecord() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->MainMenuUpgradeData) return nullptr;
    // Points into the save itself, so writing through it changes the save. Look it up again after
    // calls that run listeners instead of keeping it.
    return &*DataManager::PlayerData->MainMenuUpgradeData;
}

// The record's level of a type; none for an unknown type.
int32_t* UpgradeLevelOf(MainMenuUpgradeData& record, MainMenuUpgradeType type) {
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            return &record.MaxHpLevel;
        case MainMenuUpgradeType::Income:
            return &record.IncomeLevel;
        case MainMenuUpgradeType::PowerUp:
            return &record.PowerUpLevel;
    }
    // Reached only by a value cast from outside the enumeration; TryUpgrade refuses the purchase
    // on this null.
    return nullptr;
}

// The enumeration member's name, as the analytics events carry it (the number for another value).
std::string UpgradeTypeName(MainMenuUpgradeType type) {
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            return "MaxHP";
        case MainMenuUpgradeType::Income:
            return "Income";
        case MainMenuUpgradeType::PowerUp:
            return "PowerUp";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The placement reported with the gold spent. It does not follow the enumeration names: PowerUp is
// reported as upgrade_damage.
const char* UpgradeSpendPlacement(MainMenuUpgradeType type) {
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            return "upgrade_hp";
        case MainMenuUpgradeType::Income:
            return "upgrade_income";
        case MainMenuUpgradeType::PowerUp:
            return "upgrade_damage";
    }
    return "unknown";
}

// A borrowed pointer: the local reference to the holder ends on return, so callers use the
// configuration at once and do not store it.
const PlayerDefaultConfigSO* UpgradeConfig() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->PlayerDefaultConfig ? holder->PlayerDefaultConfig.get() : nullptr;
}

// A float result that rounding carried past the float range is held at its bound.
float HoldInFloatRange(float value) {
    return std::isinf(value) ? std::copysign(FLT_MAX, value) : value;
}

// A whole-number price computed wide: NaN never affordable, below 0 free, past the int range saturated.
int SaturatedUpgradePrice(double wholePrice) {
    if (std::isnan(wholePrice)) return MainMenuUpgradeManager::kUnaffordablePrice;
    if (wholePrice <= 0) return 0;
    return engine::SaturateToInt32(wholePrice);
}

// round-half-even(1.2^(level - 1) x scale), the power and the product in single precision as the prices
// were designed; computed wide first so that a level whose price leaves the int range saturates.
int GrowingUpgradePrice(int level, float scale) {
    // The float power 1.2f^n is the double power of the widened float, rounded to float once.
    const double factor = std::pow(static_cast<double>(1.2f), static_cast<double>(int64_t{level} - 1));
    // With a scale of 20, level 1 costs 20, level 2 costs 24 and level 3 costs 29 (28.8 rounded).
    const double wide = factor * static_cast<double>(scale);
    // Written as negated comparisons so that NaN takes this branch too: a NaN scale ends as the
    // unaffordable price, and a factor beyond the float range is never narrowed to float.
    if (!(factor <= FLT_MAX) || !(std::fabs(wide) < 2147483648.0)) return SaturatedUpgradePrice(wide);
    const float product = static_cast<float>(factor) * scale;
    return SaturatedUpgradePrice(engine::RoundHalfToEven(static_cast<double>(product)));
}

}  // namespace

// A query that can write: the first call for an older save with progress past 1 sets the flag and
// starts a save, but raises no event. Later calls return at the flag.
bool MainMenuUpgradeManager::IsFeatureUnlocked() {
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr) return false;
    if (record->IsUnlocked) return true;
    if (DataManager::PlayerData->LevelProgress <= 1) return false;
    // A save that passed stage 1 before the flag existed.
    record->IsUnlocked = true;
    DataManager::SavePlayerData().Forget();
    return true;
}

// ---- Values ----

float MainMenuUpgradeManager::GetMaxHpValue(int level) {
    // Widened before subtracting so that the lowest int cannot overflow; levels below 1 count as
    // level 1.
    const int64_t steps = std::max<int64_t>(int64_t{level} - 1, 0);
    const int64_t rank = steps / 10;
    const int64_t step = steps % 10;
    const float milestone = GetMaxHpMilestone();
    // Each ten levels multiply the value by 5, and each level in between adds a quarter of the
    // block's start. With a milestone of 10, level 1 gives 10, level 10 gives 32.5 and level 11
    // gives 50, so the tenth purchase is the large jump.
    const double rankFactor = std::pow(5.0, static_cast<double>(rank));
    const double wide =
        static_cast<double>(milestone) * rankFactor * (1.0 + 0.25 * static_cast<double>(step));
    if (!(wide <= FLT_MAX)) return FLT_MAX;
    // A small milestone can bring the product back into range although the factor alone is not:
    // 5^56 is about 1.4e39, yet times 0.01 it fits. Narrowing the factor first would give
    // infinity.
    if (rankFactor > FLT_MAX) return static_cast<float>(wide);
    return HoldInFloatRange(milestone * static_cast<float>(rankFactor) *
                            (1.0f + 0.25f * static_cast<float>(step)));
}

// The upgrade's share of the health, without the starting value: 0 at level 1, and 40 at level 11
// with a milestone of 10.
float MainMenuUpgradeManager::GetMaxHpUpgradeBonus(int level) {
    // Both terms lie in (0, FLT_MAX] and the value is at least the milestone: the difference is finite.
    return GetMaxHpValue(level) - GetMaxHpMilestone();
}

float MainMenuUpgradeManager::GetTotalMaxHp(int level) {
    return HoldInFloatRange(GetDefaultBaseHealth() + GetMaxHpUpgradeBonus(level));
}

float MainMenuUpgradeManager::GetDefaultBaseHealth() {
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    return config != nullptr ? config->Health : 10.0f;
}

float MainMenuUpgradeManager::GetMaxHpMilestone() {
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    const float configured = config != nullptr ? config->MainMenuUpgradeHpMilestone : 10.0f;
    // NaN is tested separately because clamp would not replace it. The lower bound keeps the
    // milestone positive, which the health formula and the bonus rely on.
    return std::isnan(configured) ? 10.0f : std::clamp(configured, 0.01f, FLT_MAX);
}

float MainMenuUpgradeManager::GetPowerUpBaseDamage() {
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    return config != nullptr ? config->DamagePunch : 0.0f;
}

// The multiplier doubles every ten levels and gains 0.05 of the block's start per level in
// between: level 1 gives 1, level 10 gives 1.45, level 11 gives 2 and level 12 gives 2.1. Unlike
// health, a level below 1 is not raised to 1, so level 0 gives 0.95.
float MainMenuUpgradeManager::GetIncomeMultiplier(int level) {
    const int64_t steps = int64_t{level} - 1;  // truncating division and remainder, no clamp
    const int64_t block = steps / 10;
    const int64_t step = steps % 10;
    const double blockFactor = std::exp2(static_cast<double>(block));
    const double wide = (1.0 + 0.05 * static_cast<double>(step)) * blockFactor;
    if (!(wide <= FLT_MAX)) return FLT_MAX;
    if (blockFactor > FLT_MAX) return static_cast<float>(wide);
    return HoldInFloatRange((1.0f + 0.05f * static_cast<float>(step)) * static_cast<float>(blockFactor));
}

MainMenuUpgradeManager::PowerUpStats MainMenuUpgradeManager::GetPowerUpStats(int level) {
    const int64_t steps = std::max<int64_t>(int64_t{level} - 1, 0);
    const int64_t beyondTen = std::max<int64_t>(steps - 10, 0);
    const int64_t breakthroughs = beyondTen / 6;
    // Together with the max/min term below, this counts the 0.1 steps so that breakthroughs which
    // add a target add no damage. Levels 1 to 5 give 0, 0, 1, 2, 3 steps; level 6 stays at 3 and
    // level 11 stays at level 10's 7.
    const int64_t base = steps <= 0 ? -5 : steps > 3 ? -2 : steps - 6;
    const int64_t purchases =
        base + 5 * breakthroughs + std::max<int64_t>(std::min<int64_t>(steps, 9), 5) + beyondTen % 6;
    // The target count rises on leaving levels 1, 5 and 10. From level 16 on, a breakthrough adds
    // 0.5 damage instead: level 16 gives 2.2 and level 17 gives 2.7, both with 4 targets.
    const int targets = level <= 1 ? 1 : level <= 5 ? 2 : level <= 10 ? 3 : 4;
    // At most about 3.6e8 for the highest level: finite in single precision.
    return {1.0f + 0.5f * static_cast<float>(breakthroughs) + 0.1f * static_cast<float>(purchases), targets};
}

// ---- Prices ----

int MainMenuUpgradeManager::GetMaxHpUpgradeCost(int level) {
    return GrowingUpgradePrice(level, GetDefaultBaseHealth());
}

int MainMenuUpgradeManager::GetIncomeUpgradeCost(int level) {
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    // At least 1, so that a zero or negative setting does not make the upgrade free at its first
    // level.
    const int baseCost = config != nullptr ? std::max(config->MainMenuUpgradeIncomeBaseCost, 1) : 20;
    return GrowingUpgradePrice(level, static_cast<float>(baseCost));
}

int MainMenuUpgradeManager::GetPowerUpUpgradeCost(int level) {
    // Level 1 is a rank with a single purchase and its own price; the milestone indices below are
    // meant for rank 2 and up.
    if (level <= 1) return GetInitialPowerUpBreakthroughCost();
    int rank = 0;
    int normalPurchases = 0;
    int position = 0;
    bool isBreakthrough = false;
    // The breakthrough index doubles as the number of normal purchases in the rank, since the
    // breakthrough comes right after them.
    GetPowerUpPurchaseInfo(level, rank, normalPurchases, position, isBreakthrough);
    const int64_t r = rank;
    // Each rank uses three neighbouring price points and shares one with the next rank. Rank 2
    // spends points 0 and 1 on its normal purchases and point 2 on the breakthrough; rank 3 spends
    // points 2 and 3, then point 4.
    if (isBreakthrough)
        return SaturatedUpgradePrice(static_cast<double>(GetPowerUpPriceMilestone(2 * r - 2)));

    // The normal purchases share the budget in the proportions 1 : 2 : ... : n.
    const int64_t budget = GetPowerUpPriceMilestone(2 * r - 4) + GetPowerUpPriceMilestone(2 * r - 3);
    // The sum 1 + 2 + ... + n: 6 for three normal purchases, 10 for four, 15 for five.
    const float shares = static_cast<float>(normalPurchases * (normalPurchases + 1) / 2);
    const auto share = [budget, shares](int64_t i) {
        // The integer product (exact in double for every budget below 2^50), divided in single precision.
        return RoundToNearestThousand(
            static_cast<float>(static_cast<double>(i) * static_cast<double>(budget)) / shares);
    };
    const int p = position - 1;
    if (p < normalPurchases - 1) return share(p + 1);
    // The last normal purchase takes the remainder, so that the rank's purchases total the budget. A share
    // that saturated belongs to a budget whose remainder saturates too.
    int64_t others = 0;
    // For a budget of 10000 over three purchases, the first two cost 2000 and 3000 (1667 and 3333
    // rounded), and the last costs the remaining 5000.
    for (int64_t i = 1; i < normalPurchases; ++i) others += share(i);
    return SaturatedUpgradePrice(static_cast<double>(budget - others));
}

// ---- Ranks and breakthroughs ----

int MainMenuUpgradeManager::GetRank(int level, int purchasesPerRank) {
    // Zero purchases per rank means a single endless rank; the test also keeps the division below
    // from dividing by zero.
    if (purchasesPerRank == 0) return 1;
    const int64_t steps = std::max<int64_t>(int64_t{level} - 1, 0);
    return static_cast<int>(steps / purchasesPerRank + 1);
}

int MainMenuUpgradeManager::GetRankProgress(int level, int purchasesPerRank) {
    const int64_t steps = std::max<int64_t>(int64_t{level} - 1, 0);
    return static_cast<int>(purchasesPerRank == 0 ? steps : steps % purchasesPerRank);
}

// How many purchases of the current rank are done, and how many the rank has. Level 10 gives 4 of
// 5, level 16 gives 5 of 6 and level 17 starts again at 0 of 6.
void MainMenuUpgradeManager::GetPowerUpRankProgress(int level, int& progress, int& purchasesPerRank) {
    if (level <= 1) {
        progress = 0;
        purchasesPerRank = 1;
    } else if (level <= 5) {
        progress = level - 2;
        purchasesPerRank = 4;
    } else if (level <= 10) {
        progress = level - 6;
        purchasesPerRank = 5;
    } else {
        progress = (level - 11) % 6;
        purchasesPerRank = 6;
    }
}

bool MainMenuUpgradeManager::IsMaxHpOrIncomeBreakthroughPurchase(int level) {
    // The purchase made at level 10, 20 and so on, which leads to the level where health is
    // multiplied by 5 and income doubles.
    return GetRankProgress(level, 10) == 9;
}

bool MainMenuUpgradeManager::IsPowerUpBreakthroughPurchase(int level) {
    int rank = 0;
    int breakthroughIndex = 0;
    int position = 0;
    bool isBreakthrough = false;
    GetPowerUpPurchaseInfo(level, rank, breakthroughIndex, position, isBreakthrough);
    return isBreakthrough;
}

// Places the purchase made at this level within its rank. The ranks hold 1, 4 and 5 purchases,
// then 6 each. The position counts from 1 and the breakthrough index from 0, and the breakthrough
// is the rank's last purchase: levels 1, 5, 10, 16, 22 and so on.
void MainMenuUpgradeManager::GetPowerUpPurchaseInfo(int level, int& rank, int& breakthroughIndex,
                                                    int& position, bool& isBreakthrough) {
    if (level <= 1) {
        rank = 1;
        breakthroughIndex = 0;
        position = 1;
    } else if (level <= 5) {
        rank = 2;
        breakthroughIndex = 3;
        position = level - 1;
    } else if (level <= 10) {
        rank = 3;
        breakthroughIndex = 4;
        position = level - 5;
    } else {
        rank = (level - 11) / 6 + 4;
        breakthroughIndex = 5;
        position = (level - 11) % 6 + 1;
    }
    isBreakthrough = position - 1 == breakthroughIndex;
}

int MainMenuUpgradeManager::GetInitialPowerUpBreakthroughCost() {
    // Without a loaded save the regular price applies, not the first-stage one.
    const bool firstStage = DataManager::PlayerData && DataManager::PlayerData->LevelDisplay == 1;
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    if (config == nullptr) return firstStage ? 400 : 800;
    return std::max(firstStage ? config->MainMenuPowerUpStage1InitialBreakthroughCost
                               : config->MainMenuPowerUpInitialBreakthroughCost,
                    1);
}

// The price point at an index. Past the end of the configured list, the points continue in a
// straight line with the last rise: 1000 and 3000 are followed by 5000 and 7000. Configured points
// below 1 count as 1, and a negative index reads the first.
int64_t MainMenuUpgradeManager::GetPowerUpPriceMilestone(int64_t index) {
    const PlayerDefaultConfigSO* config = UpgradeConfig();
    if (config == nullptr || config->PowerUpPriceMilestones.empty()) return 1000;
    const std::vector<int>& points = config->PowerUpPriceMilestones;
    const int64_t count = static_cast<int64_t>(points.size());
    const int64_t i = std::max<int64_t>(index, 0);
    if (i < count) return std::max(points[static_cast<size_t>(i)], 1);
    const int64_t last = std::max(points.back(), 1);
    const int64_t previous = count > 1 ? std::max(points[points.size() - 2], 1) : last;
    // At least 1, so that a single point or a falling end still gives growing prices, and the
    // division below never divides by zero.
    const int64_t rise = std::max<int64_t>(last - previous, 1);  // at most 2^31
    const int64_t beyond = i - count + 1;
    // Exact for every index a level reaches (below 2^30, times a rise of at most 2^31); held at 2^62 past
    // that, so that two points still add up without overflow.
    constexpr int64_t kHighestPoint = int64_t{1} << 62;
    if (beyond > (kHighestPoint - last) / rise) return kHighestPoint;
    return last + rise * beyond;
}

int MainMenuUpgradeManager::RoundToNearestThousand(float x) {
    // Ties go to the even thousand: 2500 becomes 2000 and 3500 becomes 4000. Amounts up to 500
    // become 0.
    const double thousands = engine::RoundHalfToEven(static_cast<double>(x / 1000.0f));
    return SaturatedUpgradePrice(1000.0 * thousands);
}

// ---- Purchase, unlock and reset ----

bool MainMenuUpgradeManager::TryGetUpgradeCost(MainMenuUpgradeType type, int& cost) {
    cost = 0;
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr) return false;
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            cost = GetMaxHpUpgradeCost(record->MaxHpLevel);
            return true;
        case MainMenuUpgradeType::Income:
            cost = GetIncomeUpgradeCost(record->IncomeLevel);
            return true;
        case MainMenuUpgradeType::PowerUp:
            cost = GetPowerUpUpgradeCost(record->PowerUpLevel);
            return true;
    }
    return false;
}

bool MainMenuUpgradeManager::CanAfford(int gold, int cost) {
    // A price at the unaffordable mark is refused whatever the balance, so a saturated or NaN
    // price cannot be paid even by a full purse.
    return cost < kUnaffordablePrice && gold >= cost;
}

bool MainMenuUpgradeManager::TryUpgrade(MainMenuUpgradeType type) {
    if (!IsFeatureUnlocked()) return false;
    int cost = 0;
    if (!TryGetUpgradeCost(type, cost)) return false;
    const int32_t* level = UpgradeLevelOf(*LoadedUpgradeRecord(), type);
    // The highest level has no next one (its price saturates unless the configuration makes it free).
    if (level == nullptr || *level == INT32_MAX) return false;
    const int before = DataManager::GetResourceAmount(ResourceTypes::Gold);
    if (!CanAfford(before, cost)) return false;

    // Not saved here: the single save further down stores the charge together with the new level
    // and stats.
    DataManager::ChangeGold(-cost, ActiveEvent::Yes, IsSave::No);
    const int after = DataManager::GetResourceAmount(ResourceTypes::Gold);
    // The balance's listeners ran in between: the record is looked up again.
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr) return false;
    int32_t& raised = *UpgradeLevelOf(*record, type);
    // Checked again because a listener may have raised the level since the first test.
    if (raised < INT32_MAX) ++raised;
    const int newLevel = raised;
    // Must follow the raised level and precede the save, since the rebuilt stats are stored in the
    // save as well.
    HeroProgressionService::RebuildSelectedHeroStats();

    // Both balances lie in [0, INT32_MAX]: the difference fits.
    const int spent = before - after;
    const std::string typeName = UpgradeTypeName(type);
    UserBehaviorTracker::SendSpendVirtualCurrencyTracking("Gold", spent, before, after,
                                                          UpgradeSpendPlacement(type), typeName);
    UserBehaviorTracker::SendResourceUseTracking("gold", "hero gem", spent, after, "Upgrade",
                                                 "hero_upgrade_resource_use");
    UserBehaviorTracker::SendItemUpgradeTracking(typeName, newLevel, spent, std::nullopt);

    DataManager::SavePlayerData().Forget();
    // Listeners run after the level and stats are in place, so they read the new values. The save
    // was only started, not awaited.
    OnUpgradeChanged.Invoke();
    OnUpgradeSucceeded.Invoke(type);
    return true;
}

// Unlocks the feature without looking at the stage progress. Once the flag is set, further calls
// neither save nor raise the event.
void MainMenuUpgradeManager::MarkFirstStageRunCompleted() {
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr || record->IsUnlocked) return;
    record->IsUnlocked = true;
    DataManager::SavePlayerData().Forget();
    OnUpgradeChanged.Invoke();
}

// Puts the three levels back to 1 without refunding gold; the unlock flag and the last stage stay
// as they are.
void MainMenuUpgradeManager::ResetUpgrades() {
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr) return;
    record->MaxHpLevel = 1;
    record->IncomeLevel = 1;
    record->PowerUpLevel = 1;
    HeroProgressionService::RebuildSelectedHeroStats();
    DataManager::SavePlayerData().Forget();
    OnUpgradeChanged.Invoke();
}

void MainMenuUpgradeManager::CheckAndResetUpgradesForStage(int stageId) {
    MainMenuUpgradeData* record = LoadedUpgradeRecord();
    if (record == nullptr || record->LastStageId == stageId) return;
    // Stored before the reset so that the reset's save includes it; a repeated call for the same
    // stage then leaves the levels alone.
    record->LastStageId = stageId;
    ResetUpgrades();
}

}  // namespace game
