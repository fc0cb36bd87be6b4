/*
 * Names the four sides and answers what placement asks about them: the side to flip to and the
 * axis to measure along. The values 0 to 3 also serve as array indices.
 */
#pragma once

#include <cstdint>

namespace game {

// The side of its target on which a tooltip box is placed.
enum class TooltipDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

constexpr TooltipDirection Opposite(TooltipDirection direction) {
    switch (direction) {
        case TooltipDirection::Up:
            return TooltipDirection::Down;
        case TooltipDirection::Down:
            return TooltipDirection::Up;
        case TooltipDirection::Left:
            return TooltipDirection::Right;
        case TooltipDirection::Right:
            return TooltipDirection::Left;
    }
    // Reached only by a value outside the enum, which comes back unchanged.
    return direction;
}

constexpr bool IsVertical(TooltipDirection direction) {
    return direction == TooltipDirection::Up || direction == TooltipDirection::Down;
}

}  // namespace game
