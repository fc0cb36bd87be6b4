/*
 * Serves consent values from a single in-memory store that starts empty, is replaced as a whole by
 * Place and is emptied by the registered static reset.
 */
#include "engine/platform/consent_preferences.h"

#include <utility>

#include "engine/platform/static_resets.h"

namespace engine {

namespace {

MemoryPreferenceStore& PlacedConsentValues() {
    static MemoryPreferenceStore store;
    return store;
}

const StaticResetRegistration kConsentPreferencesReset{"ConsentPreferences",
                                                       [] { PlacedConsentValues().DeleteAll(); }};

}  // namespace

bool ConsentPreferences::HasKey(const std::string& key) {
    return PlacedConsentValues().HasKey(key);
}

std::optional<PreferenceValue> ConsentPreferences::Get(const std::string& key) {
    return PlacedConsentValues().Get(key);
}

void ConsentPreferences::Place(MemoryPreferenceStore::Values values) {
    MemoryPreferenceStore& store = PlacedConsentValues();
    // Emptying first makes keys absent from the new values read as missing instead of keeping
    // their old value.
    store.DeleteAll();
    // The values were taken by value, so moving out of them leaves the caller's copy alone.
    for (auto& [key, value] : values) store.Set(key, std::move(value));
}

}  // namespace engine
