/*
 * Resolves equipment into stat lines and folds the result into a hero's stats. ApplyEquippedStats
 * drives the whole path: ForEachWornEquipment hands it each worn piece, ResolveItemStats turns the
 * piece into a block, and the blocks are merged into one. ApplyToPlayerStats then runs once on the
 * merged totals, so its limits and its rounding act on the sum of the gear and not on single
 * pieces. Nothing is kept between calls.
 */
#include "equipment/equipment_stat_calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "equipment/worn_equipment.h"

namespace game {
namespace {

// The enumeration can hold a number outside its named members, so the range is tested on the
// underlying integer.
bool IsStatRarityValid(RarityType rarity) {
    const auto value = static_cast<int32_t>(rarity);
    return value >= static_cast<int32_t>(RarityType::Common) &&
           value <= static_cast<int32_t>(RarityType::Mythic);
}

// A hit-count total added as the nearest whole count, halves to even, saturated.
int32_t AddHitCount(int32_t count, float total) {
    // Summing in double keeps a large total from overflowing int32 before the clamp. In the
    // default rounding mode a total of 2.5 adds 2 and 3.5 adds 4.
    const double sum = static_cast<double>(count) + std::nearbyint(static_cast<double>(total));
    // Clamp lets NaN through and converting NaN to an integer is undefined, so the count is
    // returned unchanged. Infinities need no such test, as the clamp turns them into the int32
    // limits.
    if (std::isnan(sum)) return count;
    return static_cast<int32_t>(std::clamp(sum, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

EquipmentStatBlock EquipmentStatCalculator::ResolveItemStats(
    const EquipmentConfigSO* equipment, RarityType rarity, int slotLevel,
    const EquipmentRarityConfigSO* rarityConfig, const EquipmentProgressionConfigSO* progressionConfig) {
    EquipmentStatBlock block;
    if (equipment == nullptr || !IsStatRarityValid(rarity) || equipment->StatBonuses.empty()) return block;
    const EquipmentRarityDefinition definition = rarityConfig != nullptr
                                                     ? rarityConfig->GetOrSddDefault(rarity)
                                                     : EquipmentRarityConfigSO::GetSddDefault(rarity);
    // A level below 1 counts as 1, which keeps the growth term below from going negative.
    int level = std::max(1, slotLevel);
    // The cap applies just with a configured progression; otherwise the level has no upper limit
    // here.
    if (progressionConfig != nullptr && progressionConfig->IsConfigured())
        level = std::min(level, progressionConfig->MaxSlotLevel);
    // A negative configured growth counts as 0, so a higher level can't weaken the main stat.
    const float growth = progressionConfig != nullptr
                             ? std::max(0.0f, progressionConfig->SlotLevelGrowthPercent)
                             : EquipmentProgressionConfigSO::DefaultSlotLevelGrowthPercent;
    // Level and rarity bonuses multiply instead of adding up. With growth 10, level 3 and a rarity
    // bonus of 20 the factor is 1.2 * 1.2 = 1.44, so a base value of 50 resolves to 72. At level 1
    // the growth factor is 1.
    const float mainMultiplier = (growth * static_cast<float>(level - 1) / 100.0f + 1.0f) *
                                 (definition.MainStatBonusPercent / 100.0f + 1.0f);

    const auto& lines = equipment->StatBonuses;
    for (size_t index = 0; index < lines.size(); ++index) {
        // A missing entry yields no line but still uses up its position: the entries after it keep
        // their index and need the same unlock count as before. If entry 0 is missing, the item
        // has no main stat line.
        if (!lines[index]) continue;
        const EquipmentStatBonus& bonus = *lines[index];
        const int position = static_cast<int>(index);
        if (position == 0) {
            block.AddLine({EquipmentStatLineKind::MainStat, 0, bonus.StatsType, bonus.BonusValue,
                           mainMultiplier * bonus.BonusValue, true});
        } else {
            // Position 0 is the main stat, so the unlock count compares directly with the
            // position: a count of 2 unlocks positions 1 and 2, while position 3 is still added,
            // locked and with final value 0.
            const bool unlocked = position <= definition.UnlockedSubStatCount;
            block.AddLine({EquipmentStatLineKind::SubStat, position, bonus.StatsType, bonus.BonusValue,
                           unlocked ? bonus.BonusValue : 0.0f, unlocked});
        }
    }
    return block;
}

EquipmentStatBlock EquipmentStatCalculator::ApplyEquippedStats(
    PlayerStats* target, const PlayerData* playerData, const EquipmentDatabaseSO* equipmentDatabase,
    const EquipmentRarityConfigSO* rarityConfig, const EquipmentProgressionConfigSO* progressionConfig) {
    EquipmentStatBlock block;
    if (target == nullptr) return block;
    ForEachWornEquipment(playerData, equipmentDatabase, [&](const WornEquipmentPiece& piece) {
        block.Add(ResolveItemStats(&piece.config, piece.item.RarityType, piece.slot.Level, rarityConfig,
                                   progressionConfig));
    });
    // Applied after the walk, not per piece: two pieces with 0.5 extra hits each sum to 1 and add
    // one hit, whereas rounding each alone would add none.
    ApplyToPlayerStats(target, &block);
    return block;
}

// Adds to whatever the target already holds, so applying the same block twice counts the gear
// twice. Each kind changes a field of its own, so the order of the totals does not matter.
void EquipmentStatCalculator::ApplyToPlayerStats(PlayerStats* target, const EquipmentStatBlock* bonuses) {
    if (target == nullptr || bonuses == nullptr) return;
    PlayerStats& stats = *target;
    for (const auto& [kind, total] : bonuses->Totals()) {
        switch (kind) {
            case StatsType::Health:
                stats.Health += total;
                break;
            case StatsType::DamagePunch:
                stats.DamagePunch += total;
                break;
            case StatsType::RangePunch:
                stats.RangePunch += total;
                break;
            case StatsType::RatePunch:
                // The stat is an interval, so a bonus is subtracted: 1.0 with a total of 0.2
                // becomes 0.8, and 0.3 with a total of 0.4 stops at 0.05. The floor is enforced
                // just when the block has a total for this kind.
                stats.RatePunch = std::max(MinimumAttackInterval, stats.RatePunch - total);
                break;
            case StatsType::CriticalChange:
                stats.CriticalChange = std::clamp(stats.CriticalChange + total, 0.0f, 100.0f);
                break;
            case StatsType::CriticalDamage:
                stats.CriticalDamage += total;
                break;
            case StatsType::MaxEnemiesHitLeft:
                stats.MaxEnemiesHitLeft = AddHitCount(stats.MaxEnemiesHitLeft, total);
                break;
            case StatsType::MaxEnemiesHitRight:
                stats.MaxEnemiesHitRight = AddHitCount(stats.MaxEnemiesHitRight, total);
                break;
            case StatsType::KnockBack:
                stats.KnockBack += total;
                break;
            case StatsType::GoldMul:
                stats.GoldMul += total;
                break;
            case StatsType::LifeSteal:
                stats.LifeSteal += total;
                break;
            default:
                break;  // ExpMul and the run's own kinds have no field here
        }
    }
}

PlayerStats EquipmentStatCalculator::ClonePlayerStats(const PlayerStats* source) {
    return source != nullptr ? *source : PlayerStats{};
}

}  // namespace game
