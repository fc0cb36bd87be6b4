#pragma once

#include <cstdint>

namespace game {

// States of the run manager.
enum class GameplayState : int32_t {
    MainMenu = 0,
    LoadLevel = 1,
    Ready = 2,
    Loop = 3,
    Pause = 4,
    EndGame = 5,
    Reviving = 6,
};

}  // namespace game
