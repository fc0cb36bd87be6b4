/*
 * Numbers the currencies explicitly from 0 to 7.
 */
#pragma once

namespace game {

enum class EconomyType {
    Gold = 0,
    EXP = 1,
    Gem = 2,
    Ruby = 3,
    Sun = 4,
    SilverKey = 5,
    GoldKey = 6,
    Diamond = 7
};

}  // namespace game
