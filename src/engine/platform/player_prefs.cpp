/*
 * Forwards each preference call to the one installed store. Store() hands out a shared pointer
 * under the mutex, and the call on the store runs after that lock is released. A replaced store
 * thus stays alive until calls already using it return, and a slow Save does not hold up the
 * others.
 */
#include "engine/platform/player_prefs.h"

#include <mutex>

#include "engine/platform/memory_preference_store.h"

namespace engine {
namespace {

struct InstalledStore {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};

InstalledStore& Installed() {
    static InstalledStore installed;
    return installed;
}

// No conversion between types: after SetInt("level", 3), GetFloat("level", 1.f) finds an int and
// returns 1. The result is copied out of the local value before that goes away.
template <class T>
T GetAs(const std::string& key, const T& defaultValue) {
    auto value = PlayerPrefs::Store()->Get(key);
    if (!value) return defaultValue;
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

}  // namespace

void PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    auto& installed = Installed();
    std::lock_guard lock(installed.mutex);
    // The old store may be destroyed here with the mutex held, so a store's destructor must not
    // call PlayerPrefs.
    installed.store = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    auto& installed = Installed();
    std::lock_guard lock(installed.mutex);
    return installed.store;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return GetAs(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store()->Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return GetAs(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store()->Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store()->Set(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store()->HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store()->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store()->DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store()->Save();
}

}  // namespace engine
