/*
 * Prices one pet upgrade from the catalogue's base cost and growth, answering 0 for whatever it
 * can't price, a result TryValidateRules relies on.
 */
#include "config/pet_food_cost.h"

#include <cmath>
#include <limits>

#include "config/pet_database_so.h"

namespace game {

int PetFoodCost(int level, const PetDatabaseSO* config) {
    if (config == nullptr || level <= 0 || level >= config->MaxPetLevel) return 0;
    const double cost = std::pow(static_cast<double>(config->FoodGrowth), level - 1) * config->BaseFoodCost;
    // Tested before the cast, because converting a double outside the int range is undefined.
    if (!std::isfinite(cost) || cost < 1 || cost > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int>(std::round(cost));
}

}  // namespace game
