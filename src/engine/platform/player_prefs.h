#pragma once

#include <memory>
#include <string>

#include "engine/platform/preference_store.h"

namespace engine {

// Game-wide stored preferences over the installed store (a memory store until one is installed).
// A key stored with another type reads as the default.
class PlayerPrefs {
public:
    // nullptr installs a fresh memory store.
    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace engine
