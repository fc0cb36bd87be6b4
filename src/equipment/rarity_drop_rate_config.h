#pragma once

#include "core/rarity_type.h"

namespace game {

// One row of the equipment rarity table: a rarity and its weight relative to the other rows.
struct RarityDropRateConfig {
    RarityType Rarity = RarityType::Common;
    float Weight = 0;
};

}  // namespace game
