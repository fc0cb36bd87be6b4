/*
 * Sums the percentages of the equipped pets and turns them into changes of the hero's stats. Apply
 * gets the sums from TryGetEquippedPercentages and hands them to ApplyPercentages, where
 * TryApplyOne picks the arithmetic for each stat. Shares are taken from the baseline and not from
 * the current value, and a failure at either stage leaves the stats as they were. Describe stands
 * apart: it writes the bonus lines for a given level without reading the save.
 */
#include "pets/pet_bonus_resolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "config/pet_catalogue_records.h"
#include "config/pet_database_so.h"
#include "data/records/pet_records.h"
#include "pets/pet_presentation.h"
#include "pets/pet_state_repair.h"
#include "pets/pet_system.h"

namespace game {
namespace {

constexpr double kMinimumAttackInterval = 0.05;

// The stored float of a double computed from finite inputs, when it is finite and within float range.
bool TryStoreFloat(double value, float& field) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!std::isfinite(value) || value > kLargest || value < -kLargest) return false;
    field = static_cast<float>(value);
    return true;
}

// Works in double and narrows once at the end. With field 150, baseline 100 and share 0.125 the
// field becomes 162.5; the 50 it already had above the baseline earns nothing.
bool TryAddShare(float& field, float baseline, double share, double sign) {
    if (!std::isfinite(field) || !std::isfinite(baseline)) return false;
    return TryStoreFloat(static_cast<double>(field) + sign * static_cast<double>(baseline) * share, field);
}

// Rounds the added part down: a baseline of 3 at 50 % adds 1, a baseline of 1 adds 0. The sum is
// made in double so it can be checked against the int32_t range before the cast.
bool TryAddCount(int32_t& field, int32_t baseline, double share) {
    const double added = std::floor(static_cast<double>(baseline) * share);
    const double total = static_cast<double>(field) + added;
    if (!std::isfinite(total) || total < 0 || total > std::numeric_limits<int32_t>::max()) return false;
    field = static_cast<int32_t>(total);
    return true;
}

// A stat that IsSupported accepts needs a working case here, or its percentage makes
// ApplyPercentages refuse all the others with it.
bool TryApplyOne(PlayerStats& stats, const PlayerStats& baseline, StatsType stat, double share) {
    switch (stat) {
        case StatsType::Health:
            return TryAddShare(stats.Health, baseline.Health, share, 1);
        case StatsType::DamagePunch:
            return TryAddShare(stats.DamagePunch, baseline.DamagePunch, share, 1);
        case StatsType::RangePunch:
            return TryAddShare(stats.RangePunch, baseline.RangePunch, share, 1);
        case StatsType::CriticalDamage:
            return TryAddShare(stats.CriticalDamage, baseline.CriticalDamage, share, 1);
        case StatsType::KnockBack:
            return TryAddShare(stats.KnockBack, baseline.KnockBack, share, 1);
        case StatsType::GoldMul:
            return TryAddShare(stats.GoldMul, baseline.GoldMul, share, 1);
        case StatsType::LifeSteal:
            return TryAddShare(stats.LifeSteal, baseline.LifeSteal, share, 1);
        case StatsType::RatePunch: {
            if (!std::isfinite(stats.RatePunch) || !std::isfinite(baseline.RatePunch)) return false;
            // A faster attack is a shorter interval, so the share is subtracted: 0.9 with baseline
            // 1.0 at 30 % gives 0.6, while 0.3 would reach 0 and is held at 0.05.
            const double interval =
                static_cast<double>(stats.RatePunch) - static_cast<double>(baseline.RatePunch) * share;
            return TryStoreFloat(std::max(interval, kMinimumAttackInterval), stats.RatePunch);
        }
        case StatsType::CriticalChange: {
            if (!std::isfinite(stats.CriticalChange) || !std::isfinite(baseline.CriticalChange)) return false;
            const double chance = static_cast<double>(stats.CriticalChange) +
                                  static_cast<double>(baseline.CriticalChange) * share;
            // Checked before the clamp, which would turn an infinite chance into a plausible 0 or
            // 100.
            if (!std::isfinite(chance)) return false;
            return TryStoreFloat(std::clamp(chance, 0.0, 100.0), stats.CriticalChange);
        }
        case StatsType::MaxEnemiesHitLeft:
            return TryAddCount(stats.MaxEnemiesHitLeft, baseline.MaxEnemiesHitLeft, share);
        case StatsType::MaxEnemiesHitRight:
            return TryAddCount(stats.MaxEnemiesHitRight, baseline.MaxEnemiesHitRight, share);
        case StatsType::ExpMul:
        case StatsType::Level:
        case StatsType::Experience:
        case StatsType::GoldEarn:
        case StatsType::GemEarn:
        case StatsType::SunEarn:
        case StatsType::SkillDamageBonus:
            return false;
    }
    return false;
}

}  // namespace

bool PetBonusResolver::IsSupported(StatsType stat) {
    return IsPetBonusStat(stat);
}

bool PetBonusResolver::TryGetEquippedPercentages(Percentages& percentages) {
    // Cleared at once and filled only at the end, so a false answer leaves it empty and not partly
    // summed.
    percentages.clear();
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    std::string error;
    if (!database || !PetSystem::IsUnlocked() || !database->TryValidateRules(error)) return false;
    Percentages summed;
    std::set<int32_t> counted;
    for (int slot = 0; slot < PetSystem::kSlotCount; ++slot) {
        // A pet left in a closed slot gives no bonus and cannot fail the checks below either.
        if (!PetSystem::IsSlotOpen(slot)) continue;
        const int32_t id = PetSystem::EquippedId(slot);
        if (id < 1) continue;
        const PetDefinitionSO* pet = nullptr;
        if (!counted.insert(id).second || !database->TryValidatePet(id, pet, error)) return false;
        const PetProgressData* record = PetSystem::Find(id);
        if (record == nullptr || !record->Owned || record->Level < 1 || record->Level > database->MaxPetLevel)
            return false;
        // Two pets with 5 and 7.5 on the same stat sum to 12.5. A level 10 pet adds its bonuses
        // for levels 5 and 10 but not the one for 20.
        summed[pet->EquippedBonus->Stat] += static_cast<double>(pet->EquippedBonus->Percent);
        for (const std::shared_ptr<PetBonusDefinition>& bonus : *pet->Bonuses) {
            if (bonus && bonus->RequiredLevel <= record->Level)
                summed[bonus->Stat] += static_cast<double>(bonus->Percent);
        }
    }
    percentages = std::move(summed);
    return true;
}

void PetBonusResolver::Apply(PlayerStats& destination, const PlayerStats& baseline) {
    Percentages percentages;
    if (!TryGetEquippedPercentages(percentages) || percentages.empty()) return;
    (void)ApplyPercentages(destination, baseline, percentages);
}

bool PetBonusResolver::ApplyPercentages(PlayerStats& destination, const PlayerStats& baseline,
                                        const Percentages& percentages) {
    // Works on a copy, so a stat that fails halfway discards the earlier ones too. It also lets
    // destination and baseline be the same object, since the baseline stays unchanged until the
    // end.
    PlayerStats result = destination;
    for (const auto& [stat, percent] : percentages) {
        if (!IsSupported(stat) || !TryApplyOne(result, baseline, stat, percent / 100.0)) return false;
    }
    destination = result;
    return true;
}

// The level comes from the caller and not from the save, so a level the pet has not reached can be
// described too.
std::string PetBonusResolver::Describe(const PetDefinitionSO* pet, int level) {
    if (pet == nullptr || !pet->EquippedBonus || !pet->EquippedBonus->IsValid() || !pet->Bonuses) return "";
    std::string text = PetPresentation::BonusText(*pet->EquippedBonus);
    for (const std::shared_ptr<PetBonusDefinition>& bonus : *pet->Bonuses) {
        if (!bonus || !bonus->IsValid(PetStateRepair::kLevelCeiling) || bonus->RequiredLevel > level)
            continue;
        if (!text.empty()) text += "\n";
        text += PetPresentation::BonusText(*bonus);
    }
    return text;
}

}  // namespace game
