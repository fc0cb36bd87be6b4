#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/platform/math.h"

namespace engine {

// A vertex colour: 8 bits a channel.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    // Each channel clamped to [0, 1] and rounded to the nearest step.
    static Color32 From(Vector4 color) {
        const auto channel = [](float value) {
            return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
};

}  // namespace engine
