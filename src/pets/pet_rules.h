#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/pet_catalogue_records.h"
#include "engine/text/date_time.h"

namespace game {

struct PetDatabaseSO;
struct PetDefinitionSO;
struct PetSaveData;

// The pet feature's formulas: class-wide and stateless. Random draws come in as unit rolls (0 inclusive
// to 1 exclusive) from the caller.
class PetRules {
public:
    PetRules() = delete;

    // A test on a pet that a draw avoids (the callers': the pet is at the level cap).
    using PetExclusion = std::function<bool(const PetDefinitionSO&)>;

    // Food of the upgrade from the level to the next; 0 when no upgrade is possible.
    static int FoodCost(int level, const PetDatabaseSO* config);
    // Shards of the upgrade from the level: BaseShardCost + 2 per full ten levels; 0 when none is possible.
    static int ShardCost(int level, const PetDatabaseSO* config);
    // The attack at the level (at least 1, no upper clamp), growing linearly, rounded to one decimal.
    static float Attack(const PetDefinitionSO* pet, int level, const PetDatabaseSO* config);
    // The summon level reached with the experience; levelXp receives what was gathered inside it.
    static int SummonLevel(int64_t totalXp, const std::optional<std::vector<int32_t>>& requirements,
                           int64_t& levelXp);
    // The rarity value drawn from six weights laid out Common first; -1 for a roll outside [0, 1), a
    // list of another length, or when no weight is reached (all zero).
    static int PickRarity(std::span<const float> weights, double unitRoll);
    // The pet is owned and at or above the level cap.
    static bool IsMaxLevel(const PetSaveData* state, int32_t petId, const PetDatabaseSO* config);
    // Some drawable pet of the rarity is not excluded.
    static bool HasCandidate(const PetDatabaseSO* config, int rarity, const PetExclusion& exclude);
    // A drawable pet of the rarity by DropWeight. With an exclusion and no candidate left, the nearest rarity
    // with one (the lower first at equal distance); with none anywhere, any drawable pet of the rarity.
    static const PetDefinitionSO* PickPet(const PetDatabaseSO* config, int rarity, double unitRoll,
                                          const PetExclusion& exclude);
    // "yyyy-MM-dd" of the day, of the Monday of its week, or of the first of its month.
    static std::string PeriodKey(PetOfferPeriod period, engine::DateTime localNow);
};

}  // namespace game
