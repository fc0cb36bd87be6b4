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

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
    if (!shader) return;
    const std::string name = shader->name();
    Registry()[name] = std::move(shader);
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
