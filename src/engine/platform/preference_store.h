#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored preference keeps the type it was set with.
using PreferenceValue = std::variant<int, float, std::string>;

// Key-value preferences that survive the process once saved.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PreferenceValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, PreferenceValue value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the values out; false when that failed (the values stay in memory).
    virtual bool Save() = 0;
};

}  // namespace engine
