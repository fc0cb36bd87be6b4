#pragma once

#include <cstdint>

namespace game {

// What a progression milestone unlocks.
enum class ProgressionUnlockTargetType : int32_t {
    Layer = 0,
    PetEquipSlot = 1,
    RogueLikeAction = 2,
    GameSpeed = 3,
    Fortune = 4,
};

}  // namespace game
