#pragma once

#include <cstdint>

namespace game {

// The weapon logic of a hero, as hero configuration stores it by number.
enum class HeroLogicType : int32_t {
    None = 0,
    Samurai = 1,
    Bow = 2,
    Scarf = 3,
    Mage = 4,
    Gunner = 5,
    QiMaster = 6,
    Windy = 7,
    Thundercaller = 8,
    Ninja = 9
};

}  // namespace game
