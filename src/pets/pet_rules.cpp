/*
 * Computes pet costs, attack, summon levels, weighted draws and offer period keys from the values
 * passed in. Both draws scale the unit roll by the sum of the weights and subtract weight after
 * weight until the target falls below zero. PickPet and HasCandidate share one eligibility test,
 * so the search for another rarity and the draw itself agree on which pets count.
 */
#include "pets/pet_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "config/pet_database_so.h"
#include "config/pet_food_cost.h"
#include "core/time/energy_system_rules.h"
#include "data/records/pet_records.h"

namespace game {
namespace {

constexpr int kHighestPetRarity = 5;

bool IsDrawablePet(const std::shared_ptr<PetDefinitionSO>& pet) {
    return pet && pet->HasBalance();
}

bool IsEligiblePet(const std::shared_ptr<PetDefinitionSO>& pet, int rarity,
                   const PetRules::PetExclusion& exclude) {
    return IsDrawablePet(pet) && static_cast<int>(pet->Rarity) == rarity && !(exclude && exclude(*pet));
}

}  // namespace

int PetRules::FoodCost(int level, const PetDatabaseSO* config) {
    return PetFoodCost(level, config);
}

int PetRules::ShardCost(int level, const PetDatabaseSO* config) {
    if (config == nullptr || level < 1 || level >= config->MaxPetLevel) return 0;
    // The integer division makes steps of ten levels: 1 to 10 cost BaseShardCost, and level 25
    // adds 2 * (24 / 10) = 4.
    return config->BaseShardCost + 2 * ((level - 1) / 10);
}

float PetRules::Attack(const PetDefinitionSO* pet, int level, const PetDatabaseSO* config) {
    if (pet == nullptr || config == nullptr) return 0;
    const int effective = std::max(1, level);
    // Level 11 with a growth of 5 percent and a BaseAttack of 20 gives (10 * 5 / 100 + 1) * 20 =
    // 30.
    const double attack =
        (static_cast<double>(effective - 1) * config->AttackGrowthPercent / 100.0 + 1) * pet->BaseAttack;
    return PetDefinitionSO::RoundAttack(attack);
}

int PetRules::SummonLevel(int64_t totalXp, const std::optional<std::vector<int32_t>>& requirements,
                          int64_t& levelXp) {
    int64_t rest = std::max<int64_t>(0, totalXp);
    levelXp = rest;
    if (!requirements || requirements->empty()) return 1;
    const std::vector<int32_t>& needs = *requirements;
    // needs[i - 1] is the experience that leads out of level i. With needs of 10 and 20 and a
    // total of 35, both are spent, levelXp ends at 5 and the level is 3. A need of 0 or less stops
    // the climb at that level.
    for (size_t i = 1;; ++i) {
        const int64_t need = needs[i - 1];
        if (need <= 0 || rest < need) return static_cast<int>(i);
        rest -= need;
        levelXp = rest;
        if (i == needs.size()) return static_cast<int>(i) + 1;
    }
}

int PetRules::PickRarity(std::span<const float> weights, double unitRoll) {
    constexpr size_t kRarityCount = 6;
    // The negated comparison also rejects NaN, which a plain unitRoll < 0 would let through.
    if (weights.size() != kRarityCount || !(unitRoll >= 0) || unitRoll >= 1) return -1;
    double sum = 0;
    for (float weight : weights) sum += weight;
    double target = sum * unitRoll;
    for (size_t rarity = 0; rarity < kRarityCount; ++rarity) {
        // Weights 50, 30, 20, 0, 0, 0 and a roll of 0.6 take the target from 60 to 10 to -20, so
        // rarity 1 is drawn. The strict comparison below keeps a zero weight from being picked.
        target -= weights[rarity];
        if (target < 0) return static_cast<int>(rarity);
    }
    return -1;
}

bool PetRules::IsMaxLevel(const PetSaveData* state, int32_t petId, const PetDatabaseSO* config) {
    if (state == nullptr || !state->Pets || config == nullptr) return false;
    for (const Nested<PetProgressData>& pet : *state->Pets) {
        // The first entry with the id decides; a later duplicate is not looked at.
        if (pet && pet->PetId == petId) return pet->Owned && pet->Level >= config->MaxPetLevel;
    }
    return false;
}

bool PetRules::HasCandidate(const PetDatabaseSO* config, int rarity, const PetExclusion& exclude) {
    if (config == nullptr) return false;
    for (const std::shared_ptr<PetDefinitionSO>& pet : config->Pets) {
        if (IsEligiblePet(pet, rarity, exclude)) return true;
    }
    return false;
}

const PetDefinitionSO* PetRules::PickPet(const PetDatabaseSO* config, int rarity, double unitRoll,
                                         const PetExclusion& exclude) {
    if (config == nullptr || !(unitRoll >= 0) || unitRoll >= 1 || rarity < 0 || rarity > kHighestPetRarity)
        return nullptr;
    PetExclusion applied = exclude;
    // Only an exclusion starts this search; without one, a rarity that has no drawable pet ends in
    // nullptr. From rarity 3 the order tried is 2, 4, 1, 5, 0.
    if (exclude && !HasCandidate(config, rarity, exclude)) {
        int fallback = -1;
        for (int distance = 1; distance <= kHighestPetRarity && fallback < 0; ++distance) {
            if (rarity - distance >= 0 && HasCandidate(config, rarity - distance, exclude)) {
                fallback = rarity - distance;
            } else if (rarity + distance <= kHighestPetRarity &&
                       HasCandidate(config, rarity + distance, exclude)) {
                fallback = rarity + distance;
            }
        }
        if (fallback >= 0) {
            rarity = fallback;
        } else {
            // Every candidate is excluded, so the exclusion is dropped and the requested rarity
            // kept.
            applied = nullptr;
        }
    }
    double sum = 0;
    for (const std::shared_ptr<PetDefinitionSO>& pet : config->Pets) {
        // The sum must use the same filter as the loop below, or the target would not match the
        // weights subtracted from it.
        if (IsEligiblePet(pet, rarity, applied)) sum += pet->DropWeight;
    }
    double target = sum * unitRoll;
    for (const std::shared_ptr<PetDefinitionSO>& pet : config->Pets) {
        if (!IsEligiblePet(pet, rarity, applied)) continue;
        target -= pet->DropWeight;
        if (target < 0) return pet.get();
    }
    return nullptr;
}

std::string PetRules::PeriodKey(PetOfferPeriod period, engine::DateTime localNow) {
    engine::DateTime day = localNow.Date();
    if (period == PetOfferPeriod::Weekly) {
        // Monday (1) gives 0 and Sunday (0) gives 6, so a Sunday belongs to the week that began
        // six days before.
        const int sinceMonday = (static_cast<int>(localNow.DayOfWeek()) + 6) % 7;
        day = day.AddDays(-sinceMonday);
    } else if (period == PetOfferPeriod::Monthly) {
        day = day.AddDays(-(day.Day() - 1));
    }
    return EnergySystemRules::GetDateKey(day);
}

}  // namespace game
