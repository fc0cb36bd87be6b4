#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/debug.h"

namespace game {

// The JSON of one configuration file; none (with an error logged) when it is missing or malformed.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file);

// Sets `field` from `json[key]` when the key is there; otherwise the field keeps its default. Enumerations
// are their numbers.
template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
    auto found = json.find(key);
    if (found != json.end()) field = found->get<T>();
}

// Loads the configuration object `name` from "<folder>/<name>.json" through its from_json; none when the
// file is missing or its values do not fit. Fields the file leaves out keep the object's defaults.
template <class T>
std::shared_ptr<T> LoadContentObject(const std::filesystem::path& folder, const std::string& name) {
    std::optional<nlohmann::json> json = ReadContentJson(folder / (name + ".json"));
    if (!json) return nullptr;
    try {
        auto object = std::make_shared<T>();
        from_json(*json, *object);
        return object;
    } catch (const nlohmann::json::exception& error) {
        Debug::LogError("Configuration " + name + " does not fit: " + error.what());
        return nullptr;
    }
}

}  // namespace game

// Reward lists hold shared items; null stands for an absent entry.
template <class T>
struct nlohmann::adl_serializer<std::shared_ptr<T>> {
    static void from_json(const nlohmann::json& json, std::shared_ptr<T>& item) {
        if (json.is_null()) {
            item = nullptr;
        } else {
            item = std::make_shared<T>(json.get<T>());
        }
    }
};
