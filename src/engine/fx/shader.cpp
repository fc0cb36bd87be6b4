/*
 * Keeps a process-wide table of shaders by name and answers what each one declares. Register fills
 * the table, Find reads it, and the static reset empties it, so shaders must be registered again
 * after a reset.
 */
#include "engine/fx/shader.h"

#include <algorithm>
#include <map>

#include "engine/platform/static_resets.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    return shaders;
}

// Every boot registers its shaders afresh.
const StaticResetRegistration kShaderReset{"Shader", [] { Registry().clear(); }};

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, std::vector<PassType> passTypes,
               int renderQueue)
    : name_(std::move(name)),
      defaults_(std::move(properties)),
      passTypes_(std::move(passTypes)),
      renderQueue_(renderQueue) {
    // The names are copied out of the defaults so that HasProperty searches the same list
    // whichever constructor was used.
    properties_.reserve(defaults_.size());
    for (const ShaderProperty& property : defaults_) properties_.push_back(property.name);
}

// The pointer leads into this shader's own list and is valid only while the shader lives.
const ShaderValue* Shader::DefaultValue(std::string_view property) const {
    const auto found =
        std::find_if(defaults_.begin(), defaults_.end(),
                     [property](const ShaderProperty& entry) { return entry.name == property; });
    return found != defaults_.end() ? &found->defaultValue : nullptr;
}

bool Shader::HasPassType(PassType type) const {
    return std::find(passTypes_.begin(), passTypes_.end(), type) != passTypes_.end();
}

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
    if (!shader) return;
    const std::string name = shader->name();
    // A replaced shader leaves the table, but stays alive for those still holding a pointer to it.
    Registry()[name] = std::move(shader);
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
