#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"

namespace frontend {

// A phone's display shape: the safe area's insets from each edge and the cutouts (camera notch, punch
// hole), in pixels of the 1080 x 1920 reference screen, cutout rectangles with y from the bottom.
struct SafeAreaPreset {
    std::string_view name;
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    std::vector<engine::Rect> cutouts;
};

// The presets --safe-area knows, "none" (the whole screen) first.
std::span<const SafeAreaPreset> SafeAreaPresets();
const SafeAreaPreset* FindSafeAreaPreset(std::string_view name);

// Tells the engine's screen the preset's safe area and cutouts, scaled from the reference screen to the
// screen's size. Main thread, under a host.
void ApplySafeArea(const SafeAreaPreset& preset);

}  // namespace frontend
