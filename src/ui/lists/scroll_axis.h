#pragma once

namespace game {

// The scroll axis of a recycling list; other values build the default cursor and visibility test.
enum class ScrollAxis {
    Horizontal = 0,
    Vertical = 1,
};

}  // namespace game
