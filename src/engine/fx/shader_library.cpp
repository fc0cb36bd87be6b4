/*
 * Reads a JSON file and turns each entry of its shader list into a registered Shader.
 * LoadShaderLibrary checks the document's outer shape, ShaderLibraryEntryOf builds one shader, and
 * ShaderLibraryValueOf converts one default. Failures stay as local as possible: a bad file
 * registers nothing, a bad entry is skipped, and a bad property default falls back to zero.
 */
#include "engine/fx/shader_library.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/fx/shader.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

std::optional<ShaderValue> ShaderLibraryValueOf(const nlohmann::json& value) {
    if (value.is_number()) return ShaderValue{value.get<float>()};
    if (value.is_string()) return ShaderValue{value.get<std::string>()};
    // Exactly four numbers are required: [1, 0, 0, 1] becomes a vector, while [1, 0, 0] yields no
    // value, as do booleans and null.
    if (value.is_array() && value.size() == 4 &&
        std::all_of(value.begin(), value.end(),
                    [](const nlohmann::json& part) { return part.is_number(); })) {
        return ShaderValue{Vector4{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                   value[3].get<float>()}};
    }
    return std::nullopt;
}

std::shared_ptr<const Shader> ShaderLibraryEntryOf(const nlohmann::json& entry) {
    // The object test must come first, since value() throws on other JSON types. A missing name
    // reads as null and fails the string test.
    if (!entry.is_object() || !entry.value("Name", nlohmann::json()).is_string()) return nullptr;
    const std::string name = entry["Name"].get<std::string>();
    std::vector<ShaderProperty> properties;
    const nlohmann::json declared = entry.value("Properties", nlohmann::json::object());
    if (!declared.is_object()) return nullptr;
    for (const auto& [property, value] : declared.items()) {
        const std::optional<ShaderValue> defaultValue = ShaderLibraryValueOf(value);
        if (!defaultValue) {
            Log::Error("Shader {}: property {} has no float, colour or texture default; it starts at 0", name,
                       property);
        }
        // The property is kept even without a usable default, so the shader still reports having
        // it.
        properties.push_back({property, defaultValue.value_or(ShaderValue{0.0f})});
    }
    std::vector<PassType> passTypes;
    const nlohmann::json passes = entry.value("PassTypes", nlohmann::json::array({0}));
    if (!passes.is_array()) return nullptr;
    for (const nlohmann::json& pass : passes) {
        // One pass that is not an integer rejects the whole entry. An empty list is accepted and
        // gives a shader without any pass type.
        if (!pass.is_number_integer()) return nullptr;
        passTypes.push_back(static_cast<PassType>(pass.get<int>()));
    }
    const nlohmann::json queue = entry.value("RenderQueue", nlohmann::json(Shader::kTransparentQueue));
    if (!queue.is_number_integer()) return nullptr;
    return std::make_shared<const Shader>(name, std::move(properties), std::move(passTypes),
                                          queue.get<int>());
}

}  // namespace

int LoadShaderLibrary(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Shader library {} is missing; no shader of it can be found", file.string());
        return 0;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() ||
        !document.value("Shaders", nlohmann::json()).is_array()) {
        Log::Error("Shader library {} is malformed; no shader of it can be found", file.string());
        return 0;
    }
    int registered = 0;
    const nlohmann::json& shaders = document["Shaders"];
    for (size_t i = 0; i < shaders.size(); ++i) {
        std::shared_ptr<const Shader> shader = ShaderLibraryEntryOf(shaders[i]);
        if (!shader) {
            Log::Error("Shader library {}: entry {} is malformed and skipped", file.string(), i);
            continue;
        }
        Shader::Register(std::move(shader));
        // Entries sharing a name each count, though the later one replaces the earlier in the
        // registry.
        ++registered;
    }
    return registered;
}

}  // namespace engine
