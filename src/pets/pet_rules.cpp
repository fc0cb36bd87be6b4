#include "pets/pet_rules.h"

#include <cstddef>

namespace game {

int PetRules::PickRarity(std::span<const float> weights, double unitRoll) {
    constexpr size_t kRarityCount = 6;
    if (weights.size() != kRarityCount || !(unitRoll >= 0) || unitRoll >= 1) return -1;
    double sum = 0;
    for (float weight : weights) sum += weight;
    double target = sum * unitRoll;
    for (size_t rarity = 0; rarity < kRarityCount; ++rarity) {
        target -= weights[rarity];
        if (target < 0) return static_cast<int>(rarity);
    }
    return -1;
}

}  // namespace game
