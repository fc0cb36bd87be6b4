#pragma once

#include <cstdint>

namespace game {

enum class EquipmentType : int32_t {
    HeadArmor = 0,
    BodyArmor = 1,
    HandArmor = 2,
    Boots = 3,
    Ring = 4,
    Amulet = 5
};

}  // namespace game
