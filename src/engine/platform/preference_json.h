#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/memory_preference_store.h"

namespace engine {

// Text form of stored preferences: {"ints": {...}, "floats": {...}, "strings": {...}}, so every value reads
// back with the type it was stored with. Floats that JSON cannot hold are written as "NaN", "Infinity"
// and "-Infinity".
std::string EncodePreferences(const MemoryPreferenceStore::Values& values);

// Nothing, with the reason in error, when the text is not that form. An entry of the wrong kind is skipped.
std::optional<MemoryPreferenceStore::Values> DecodePreferences(std::string_view text, std::string& error);

}  // namespace engine
