#pragma once

#include <optional>
#include <string>

#include "engine/platform/memory_preference_store.h"

namespace app {

// Development: the device's region and the values a consent platform left, as the analytics sandbox
// sees them.
struct AnalyticsSandboxValues {
    std::optional<std::string> region;
    std::optional<engine::MemoryPreferenceStore::Values> consent;
};

// "" (unknown), "001" (the world) or two letters; the letters in upper case. None for anything else.
std::optional<std::string> ParseRegionOption(const std::string& text);
// "APPLIES[:PURPOSES]": APPLIES 0 or 1, PURPOSES a text of 0s and 1s (purpose n at position n). None for
// anything else.
std::optional<engine::MemoryPreferenceStore::Values> ParseConsentOption(const std::string& text);
// Sets what is given; after the host has started (its start clears both).
void ApplyAnalyticsSandboxValues(const AnalyticsSandboxValues& values);

}  // namespace app
