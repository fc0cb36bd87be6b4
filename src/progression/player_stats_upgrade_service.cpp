/*
 * Turns the saved level of an upgrade into the texts, price and progress of its card, and runs the
 * purchase behind it. TryGetItemState picks the level from the upgrade record and hands it to one
 * of three fill helpers, then checks the gold against the cost they stored. Formulas and prices
 * come from MainMenuUpgradeManager; the max-health and damage texts also start from the selected
 * hero's preview stats. TryPurchase checks price and balance itself, so that it can name the
 * reason for a refusal, before MainMenuUpgradeManager changes anything. No state is kept here
 * between calls.
 */
#include "progression/player_stats_upgrade_service.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "config/hero_mastery_upgrade_type.h"
#include "data/data_manager.h"
#include "progression/hero_progression_service.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// A card value that rounding carried past the float range is shown at its bound.
float HoldCardValueInRange(float value) {
    // Only infinities are replaced, and they keep their sign; a NaN passes through unchanged.
    return std::isinf(value) ? std::copysign(FLT_MAX, value) : value;
}

// The level after one more purchase; the highest level has none and shows itself.
int CardNextLevel(int level) {
    // Adding 1 to INT32_MAX would be signed overflow, which is undefined behaviour.
    return level < INT32_MAX ? level + 1 : level;
}

// Takes this level's bonus off the preview health and adds the bonus of each level back, so both
// texts share one base. With a preview of 120 and bonuses of 20 now and 25 next, the base is 100
// and the card shows 120 and 125.
void FillMaxHpCard(int level, PlayerStatsUpgradeItemState& state) {
    const PlayerStats preview = PlayerStatsUpgradeService::GetSelectedHeroPreviewStats();
    const float bonus = MainMenuUpgradeManager::GetMaxHpUpgradeBonus(level);
    const float base = HoldCardValueInRange(preview.Health - bonus);
    const float nextBonus = MainMenuUpgradeManager::GetMaxHpUpgradeBonus(CardNextLevel(level));
    // The ten levels of a rank give a progress of 0 to 9, hence the size of 9: nine normal
    // purchases, then the breakthrough. Level 10 shows 9 of 9, and level 11 starts again at 0.
    state.RankProgress = MainMenuUpgradeManager::GetRankProgress(level, 10);
    state.PurchasesPerRank = 9;
    state.NameKey = "ui_mm_upgrade_max_hp";
    state.Icon = PlayerStatsUpgradeIcon::MaxHp;
    // The sum is held in range again, since adding two finite values can still overflow to
    // infinity.
    state.CurrentValueText = PlayerStatsUpgradeService::FormatValue(HoldCardValueInRange(base + bonus));
    state.NextValueText = PlayerStatsUpgradeService::FormatValue(HoldCardValueInRange(base + nextBonus));
    state.Cost = MainMenuUpgradeManager::GetMaxHpUpgradeCost(level);
}

// "x" and the multiplier with at most two decimals. Appended in steps: GCC 12 misreads "x" + string at -O3
// as an overlapping copy (-Wrestrict).
std::string IncomeCardText(float multiplier) {
    std::string text = "x";
    CompactNumberFormatter::AppendFormatted(text, multiplier, 2);
    return text;
}

// Needs no hero stats, because the card shows the multiplier itself: level 10 goes from 1.45 to 2,
// the breakthrough step.
void FillIncomeCard(int level, PlayerStatsUpgradeItemState& state) {
    state.RankProgress = MainMenuUpgradeManager::GetRankProgress(level, 10);
    state.PurchasesPerRank = 9;
    state.NameKey = "ui_mm_upgrade_income";
    state.Icon = PlayerStatsUpgradeIcon::Income;
    state.CurrentValueText = IncomeCardText(MainMenuUpgradeManager::GetIncomeMultiplier(level));
    state.NextValueText = IncomeCardText(MainMenuUpgradeManager::GetIncomeMultiplier(CardNextLevel(level)));
    state.Cost = MainMenuUpgradeManager::GetIncomeUpgradeCost(level);
}

// Shows one of two faces: target counts when the next level adds a target, otherwise damage. Only
// the purchases from levels 1, 5 and 10 add one; from level 16 on even a breakthrough shows
// damage, there with the multiplier going from 2.2 to 2.7.
void FillPowerUpCard(int level, PlayerStatsUpgradeItemState& state) {
    const MainMenuUpgradeManager::PowerUpStats now = MainMenuUpgradeManager::GetPowerUpStats(level);
    const MainMenuUpgradeManager::PowerUpStats next =
        MainMenuUpgradeManager::GetPowerUpStats(CardNextLevel(level));
    const int targetsNow = std::clamp(now.attackTargets, 1, 4);
    const int targetsNext = std::clamp(next.attackTargets, 1, 4);
    if (targetsNext > targetsNow) {
        state.NameKey = "ui_mm_upgrade_target";
        state.Icon = PlayerStatsUpgradeIcon::AttackTarget;
        state.CurrentValueText = std::to_string(targetsNow);
        state.NextValueText = std::to_string(targetsNext);
    } else {
        const float damage = PlayerStatsUpgradeService::GetSelectedHeroPreviewStats().DamagePunch;
        const float multiplier = now.damageMultiplier;
        // Divides the current multiplier out of the preview damage so that the next one can be
        // applied to the same base. At level 6, damage 26 with multiplier 1.3 gives a base of 20,
        // and 1.4 then shows 28. A multiplier close to zero skips the division, which would blow
        // up the base.
        const float base = std::fabs(multiplier) > 0.0001f ? damage / multiplier : damage;
        state.NameKey = "stat_dmg";
        state.Icon = PlayerStatsUpgradeIcon::PowerUp;
        state.CurrentValueText =
            PlayerStatsUpgradeService::FormatValue(HoldCardValueInRange(multiplier * base));
        state.NextValueText =
            PlayerStatsUpgradeService::FormatValue(HoldCardValueInRange(next.damageMultiplier * base));
    }
    // Fills both fields by reference, whichever face was chosen. Unlike the 9 on the other cards,
    // this size includes the breakthrough: level 5 gives 3 of 4, with the breakthrough as the
    // fourth purchase.
    MainMenuUpgradeManager::GetPowerUpRankProgress(level, state.RankProgress, state.PurchasesPerRank);
    state.Cost = MainMenuUpgradeManager::GetPowerUpUpgradeCost(level);
}

}  // namespace

bool PlayerStatsUpgradeService::TryGetItemState(MainMenuUpgradeType type,
                                                PlayerStatsUpgradeItemState& state) {
    // Cleared first, so every false return leaves an empty card. The card is then built in a local
    // and moved out only when complete.
    state = {};
    if (!DataManager::PlayerData || !DataManager::PlayerData->MainMenuUpgradeData) return false;
    const MainMenuUpgradeData& record = *DataManager::PlayerData->MainMenuUpgradeData;
    PlayerStatsUpgradeItemState built;
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            built.Level = record.MaxHpLevel;
            FillMaxHpCard(built.Level, built);
            break;
        case MainMenuUpgradeType::Income:
            built.Level = record.IncomeLevel;
            FillIncomeCard(built.Level, built);
            break;
        case MainMenuUpgradeType::PowerUp:
            built.Level = record.PowerUpLevel;
            FillPowerUpCard(built.Level, built);
            break;
        default:
            return false;
    }
    // Has to follow the switch, because the fill helper is what sets Cost.
    built.CanAfford =
        MainMenuUpgradeManager::CanAfford(DataManager::GetResourceAmount(ResourceTypes::Gold), built.Cost);
    state = std::move(built);
    return true;
}

PlayerStatsUpgradePurchaseResult PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType type) {
    int cost = 0;
    // A price exists only with a save and an upgrade record, so passing this check also makes the
    // dereference of both further down valid.
    if (!MainMenuUpgradeManager::TryGetUpgradeCost(type, cost))
        return {PlayerStatsUpgradePurchaseStatus::Unavailable};
    // Checked before the feature lock, which only TryUpgrade looks at: a locked upgrade with too
    // little gold reports InsufficientGold, not Failed.
    if (!MainMenuUpgradeManager::CanAfford(DataManager::GetResourceAmount(ResourceTypes::Gold), cost))
        return {PlayerStatsUpgradePurchaseStatus::InsufficientGold};
    // Taken before the level rises.
    const bool breakthrough = IsBreakthroughPurchase(type, *DataManager::PlayerData->MainMenuUpgradeData);
    if (!MainMenuUpgradeManager::TryUpgrade(type)) return {PlayerStatsUpgradePurchaseStatus::Failed};
    return {PlayerStatsUpgradePurchaseStatus::Success, breakthrough};
}

bool PlayerStatsUpgradeService::IsBreakthroughPurchase(MainMenuUpgradeType type,
                                                       const MainMenuUpgradeData& record) {
    // Without a default case, an unknown type leaves the switch and reaches the false at the end.
    switch (type) {
        case MainMenuUpgradeType::MaxHP:
            return MainMenuUpgradeManager::IsMaxHpOrIncomeBreakthroughPurchase(record.MaxHpLevel);
        case MainMenuUpgradeType::Income:
            return MainMenuUpgradeManager::IsMaxHpOrIncomeBreakthroughPurchase(record.IncomeLevel);
        case MainMenuUpgradeType::PowerUp:
            return MainMenuUpgradeManager::IsPowerUpBreakthroughPurchase(record.PowerUpLevel);
    }
    return false;
}

PlayerStats PlayerStatsUpgradeService::GetSelectedHeroPreviewStats() {
    return HeroProgressionService::GetPreviewStats(
        DataManager::PlayerData ? DataManager::PlayerData->SelectedHeroId : 0);
}

std::string PlayerStatsUpgradeService::FormatValue(float value) {
    return CompactNumberFormatter::FormatAbbreviated(value);
}

// The multiplier of the bought power-up levels is not part of this sum.
float PlayerStatsUpgradeService::GetPermanentBaseDamage() {
    const int heroId = DataManager::PlayerData ? DataManager::PlayerData->SelectedHeroId : 0;
    return MainMenuUpgradeManager::GetPowerUpBaseDamage() +
           HeroProgressionService::GetMasteryBonus(heroId, HeroMasteryUpgradeType::DamagePunch);
}

}  // namespace game
