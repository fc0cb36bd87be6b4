#pragma once

#include <cstdint>

namespace game {

// The status effects a hit can put on the hero. Stored in enemy configuration by number.
enum class PlayerStatusEffectType : int32_t {
    None = 0,
    Frozen = 1,
    Bleeding = 2,
    Wilted = 3,
    Poison = 4,
    Burning = 5
};

}  // namespace game
