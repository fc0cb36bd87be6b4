#pragma once

#include <filesystem>

namespace game {

// The shaders and colour-gradient presets that styled text names, read from the content folder's
// "TextStyleAssets.json" and registered with engine::Shader and engine::ColorGradientPresets. Run at
// set-up, after the static resets. A missing or malformed file, or a malformed entry, is logged and
// skipped: text then draws without the shine or the gradient it names.
class TextStyleAssets {
public:
    TextStyleAssets() = delete;

    // The number of entries registered.
    static int Load(const std::filesystem::path& contentFolder);
};

}  // namespace game
