#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/math.h"

namespace engine {

// A four-corner colour gradient that label markup names (<gradient="name">): each glyph's corners take
// the matching colours.
struct ColorGradient {
    std::string name;
    Vector4 topLeft{1.0f};
    Vector4 topRight{1.0f};
    Vector4 bottomLeft{1.0f};
    Vector4 bottomRight{1.0f};
};

// The gradients markup can name, registered at set-up (content presets) or by tests. Main thread only;
// emptied at every boot.
class ColorGradientPresets {
public:
    ColorGradientPresets() = delete;

    // Registers gradient under its name, replacing one of the same name (names compare ignoring case).
    static void Register(ColorGradient gradient);
    // The preset of that name (case ignored), or nullptr. Valid until the presets change.
    static const ColorGradient* Find(std::string_view name);
    static void Clear();
};

}  // namespace engine
