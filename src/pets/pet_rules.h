#pragma once

#include <span>

namespace game {

// The pet feature's formulas: class-wide and stateless. Random draws come in as unit rolls (0 inclusive
// to 1 exclusive) from the caller.
class PetRules {
public:
    PetRules() = delete;

    // The rarity value drawn from six weights laid out Common first; -1 for a roll outside [0, 1), a
    // list of another length, or when no weight is reached (all zero).
    static int PickRarity(std::span<const float> weights, double unitRoll);
};

}  // namespace game
