#pragma once

#include <cstdint>

namespace game {

// Tabs of the main menu's bottom bar.
enum class BottomBarTabType : int32_t {
    None = 0,
    Home = 1,
    Shop = 2,
    Hero = 3,
    Equipment = 4,
    Pet = 5,
};

}  // namespace game
