/*
 * Keeps named gradients in a static map keyed by lower-cased name, so registration and lookup
 * agree whatever the case; a registered reset empties it.
 */
#include "engine/text/color_gradient.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/platform/static_resets.h"

namespace engine {

namespace {

std::string Folded(std::string_view name) {
    std::string folded(name);
    // tolower is undefined for most negative values, hence the unsigned char step.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return folded;
}

std::map<std::string, std::unique_ptr<ColorGradient>>& Presets() {
    static std::map<std::string, std::unique_ptr<ColorGradient>> presets;
    return presets;
}

const StaticResetRegistration kColorGradientReset{"ColorGradientPresets", &ColorGradientPresets::Clear};

}  // namespace

void ColorGradientPresets::Register(ColorGradient gradient) {
    std::string key = Folded(gradient.name);
    auto& slot = Presets()[std::move(key)];
    // Assigning into the existing object keeps its address, so pointers handed out by Find stay
    // valid and see the new colours.
    if (slot) {
        *slot = std::move(gradient);
    } else {
        slot = std::make_unique<ColorGradient>(std::move(gradient));
    }
}

const ColorGradient* ColorGradientPresets::Find(std::string_view name) {
    const auto found = Presets().find(Folded(name));
    return found == Presets().end() ? nullptr : found->second.get();
}

void ColorGradientPresets::Clear() {
    Presets().clear();
}

}  // namespace engine
