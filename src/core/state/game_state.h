#pragma once

#include <cstdint>

namespace game {

// The top-level state of the game.
enum class GameState : int32_t {
    None = 0,
    MainMenu = 1,
    InGame = 2,
};

}  // namespace game
