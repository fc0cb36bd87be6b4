#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/math.h"

namespace engine {

// A value a shader property holds: a float, a colour or vector, or a texture's name.
using ShaderValue = std::variant<float, Vector4, std::string>;

// The kinds of pass a shader may have, by the numbers content uses for them.
enum class PassType : int {
    Normal = 0,
    ScriptableRenderPipeline = 13,
    ScriptableRenderPipelineDefaultUnlit = 14,
};

// One property a shader reads and the value a new material of it starts with.
struct ShaderProperty {
    std::string name;
    ShaderValue defaultValue = 0.0f;
};

// A named shader as materials refer to it: the properties it reads (so a material of it answers
// HasProperty for them from the start) and the render queue it draws in by default. The drawing itself is
// the front end's; headless runs only keep the names, default values and pass types. Shaders are
// registered at set-up and found by name. Main thread only.
class Shader {
public:
    // Transparent geometry, where the UI draws.
    static constexpr int kTransparentQueue = 3000;

    Shader(std::string name, std::vector<std::string> properties, int renderQueue = kTransparentQueue)
        : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}
    // A shader whose properties have default values and whose passes are of the given types.
    Shader(std::string name, std::vector<ShaderProperty> properties, std::vector<PassType> passTypes,
           int renderQueue = kTransparentQueue);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& properties() const { return properties_; }
    bool HasProperty(std::string_view property) const;
    int renderQueue() const { return renderQueue_; }
    // The value a new material starts with; nullptr for a property without a declared default.
    const ShaderValue* DefaultValue(std::string_view property) const;
    const std::vector<ShaderProperty>& defaults() const { return defaults_; }
    // Shaders made from names alone have one pass, Normal.
    bool HasPassType(PassType type) const;

    // Makes shader findable under its name, replacing one of the same name.
    static void Register(std::shared_ptr<const Shader> shader);
    // The shader registered under name, or nullptr.
    static std::shared_ptr<const Shader> Find(std::string_view name);

private:
    std::string name_;
    std::vector<std::string> properties_;
    std::vector<ShaderProperty> defaults_;
    std::vector<PassType> passTypes_{PassType::Normal};
    int renderQueue_;
};

}  // namespace engine
