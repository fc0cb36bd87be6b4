#pragma once

namespace game {

struct PetDatabaseSO;

// Food of the upgrade from the level to the next: BaseFoodCost × FoodGrowth^(level − 1), rounded halves
// away from zero; 0 without a catalogue, outside 1 to below the level cap, below 1 or beyond the int range.
int PetFoodCost(int level, const PetDatabaseSO* config);

}  // namespace game
