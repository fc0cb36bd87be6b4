#pragma once

#include <optional>
#include <string>

#include "engine/platform/memory_preference_store.h"

namespace engine {

// The values a consent platform leaves in the device's shared preferences ("IABTCF_gdprApplies", ...).
// The game only reads them; the platform (or a test) places them. Empty until then, and again at every
// boot. Any thread.
class ConsentPreferences {
public:
    static bool HasKey(const std::string& key);
    static std::optional<PreferenceValue> Get(const std::string& key);

    // What the consent platform left; replaces all earlier values.
    static void Place(MemoryPreferenceStore::Values values);
};

}  // namespace engine
