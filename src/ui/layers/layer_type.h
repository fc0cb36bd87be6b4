#pragma once

#include <cstdint>

namespace game {

// Screen kinds; saved as their numeric values, so values the list below does not name still round-trip.
enum class LayerType : int32_t {
    None = 0,
    HeartLayer = 5,
    ShopLayer = 6,
    EnergyChallengeLayer = 51,
    EquipmentChallengeLayer = 53,
};

}  // namespace game
