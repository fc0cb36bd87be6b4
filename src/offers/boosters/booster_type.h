#pragma once

#include <cstdint>

namespace game {

// The boosters a player can hold.
enum class BoosterType : uint8_t {
    None = 0,
    SampleBooster = 1,
};

}  // namespace game
