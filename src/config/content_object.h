#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/debug.h"
#include "engine/json/field_reader.h"

namespace game {

// The JSON of one configuration file; none (with an error logged) when it is missing or malformed.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file);

// Loads the configuration object `name` from "<folder>/<name>.json" through the JSON field reader; none
// (logged) when the file is missing or a value does not fit. Fields the file leaves out, or sets to null,
// keep the object's defaults.
template <class T>
std::shared_ptr<T> LoadContentObject(const std::filesystem::path& folder, const std::string& name) {
    std::optional<nlohmann::json> json = ReadContentJson(folder / (name + ".json"));
    if (!json) return nullptr;
    try {
        auto object = std::make_shared<T>();
        engine::json::ReadDocument(*json, *object);
        return object;
    } catch (const engine::json::FieldError& error) {
        Debug::LogError("Configuration " + name + " does not fit: " + error.what());
        return nullptr;
    }
}

}  // namespace game
