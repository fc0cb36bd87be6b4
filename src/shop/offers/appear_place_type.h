#pragma once

#include <cstdint>

namespace game {

// Where an offer pack may appear: bit sets over the game states (GameState's MainMenu 1 and InGame 2).
enum class AppearPlaceType : int32_t {
    None = 0,
    MainMenu = 1,
    InGame = 2,
    Both = 3,
};

}  // namespace game
