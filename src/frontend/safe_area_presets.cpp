#include "frontend/safe_area_presets.h"

#include <algorithm>

#include "engine/ui/screen.h"

namespace frontend {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

}  // namespace

std::span<const SafeAreaPreset> SafeAreaPresets() {
    static const std::vector<SafeAreaPreset> presets = {
        {"none", 0, 0, 0, 0, {}},
        // A wide camera notch in the top edge and a home indicator at the bottom.
        {"notch", 132, 102, 0, 0, {{300, 1824, 480, 96}}},
        // A round camera hole near the top centre.
        {"punch-hole", 120, 0, 0, 0, {{500, 1808, 80, 80}}},
        // A pill-shaped cutout below the top edge, with a home indicator.
        {"island", 162, 102, 0, 0, {{370, 1770, 340, 110}}},
    };
    return presets;
}

const SafeAreaPreset* FindSafeAreaPreset(std::string_view name) {
    const std::span<const SafeAreaPreset> presets = SafeAreaPresets();
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [name](const SafeAreaPreset& preset) { return preset.name == name; });
    return found != presets.end() ? &*found : nullptr;
}

void ApplySafeArea(const SafeAreaPreset& preset) {
    const engine::Vector2 scale = engine::Screen::size() / engine::Vector2{kReferenceWidth, kReferenceHeight};
    const auto scaled = [scale](engine::Rect rect) {
        return engine::Rect{rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
    };
    engine::Screen::SetSafeArea(
        scaled({preset.left, preset.bottom, kReferenceWidth - preset.left - preset.right,
                kReferenceHeight - preset.top - preset.bottom}));
    std::vector<engine::Rect> cutouts;
    for (const engine::Rect& cutout : preset.cutouts) cutouts.push_back(scaled(cutout));
    engine::Screen::SetCutouts(std::move(cutouts));
}

}  // namespace frontend
