#pragma once

#include <cstdint>

namespace game {

// What a pet actor is doing.
enum class PetState : int32_t { Idle = 0, Move = 1, Attack = 2, Turn = 3 };

}  // namespace game
