#pragma once

#include <cstdint>

namespace game {

// Where a carnival task's "Go" button leads.
enum class CarnivalGoTarget : int32_t {
    MainMenu = 0,
    ShopChest = 1,
    Equipment = 2,
    Hero = 3,
    Pet = 4,
    Goodies = 5,
    Challenge = 6,
};

}  // namespace game
