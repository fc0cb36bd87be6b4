#pragma once

#include <cstdint>

namespace game {

// Four whole-unit margins of a scroll list's content.
struct Vector4D {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    friend bool operator==(const Vector4D&, const Vector4D&) = default;
};

}  // namespace game
