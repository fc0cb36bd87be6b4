#pragma once

#include <cstdint>

namespace game {

// One pet card of a summon: the pet, how many of its cards (shards) and the summon level that gave them.
struct PetRollResult {
    int32_t PetId = 0;
    int32_t Shards = 0;
    int32_t SummonLevel = 0;

    bool operator==(const PetRollResult&) const = default;
};

}  // namespace game
