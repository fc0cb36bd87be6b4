/*
 * Keeps a material's named values, keywords and switched-off passes, and raises a version number
 * when they change. The typed setters all end in Set; the getters look in the same map and fall
 * back to zero or empty when the stored type differs. The shader supplies the starting values and
 * the fallback render queue. Property ids are indexes into one process-wide name list, and calls
 * by id turn back into calls by name.
 */
#include "engine/fx/material.h"

#include <algorithm>
#include <vector>

#include "engine/fx/shader.h"
#include "engine/time.h"

namespace engine {
namespace {

// Index = id; names are never removed, so ids stay stable for the process.
std::vector<std::string>& PropertyNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

// Ids follow the order of first request: the first name gets 0, the second 1, and asking for the
// first again returns 0.
int Material::PropertyToID(std::string_view property) {
    std::vector<std::string>& names = PropertyNames();
    const auto found = std::find(names.begin(), names.end(), property);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.emplace_back(property);
    return static_cast<int>(names.size()) - 1;
}

std::string_view Material::PropertyName(int id) {
    const std::vector<std::string>& names = PropertyNames();
    if (id < 0 || static_cast<size_t>(id) >= names.size()) return {};
    return names[static_cast<size_t>(id)];
}

// Only switched-off passes are stored, so a name never mentioned counts as on. Switching off the
// same pass twice raises the version once.
void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
    if (enabled) {
        const auto found = disabledPasses_.find(pass);
        if (found == disabledPasses_.end()) return;
        disabledPasses_.erase(found);
    } else if (!disabledPasses_.emplace(pass).second) {
        return;
    }
    ++version_;
}

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : name_(std::move(name)), shader_(std::move(shader)) {
    if (!shader_) return;
    for (const ShaderProperty& property : shader_->defaults()) values_[property.name] = property.defaultValue;
}

// version_ and destroyedInFrame_ are not copied: the copy starts at version 0 and alive, even when
// other has been destroyed. A new field has to be added to this list by hand.
Material::Material(const Material& other)
    : name_(other.name_),
      mainTexture_(other.mainTexture_),
      shader_(other.shader_),
      values_(other.values_),
      keywords_(other.keywords_),
      disabledPasses_(other.disabledPasses_),
      renderQueue_(other.renderQueue_) {}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    mainTexture_ = other.mainTexture_;
    // Values are merged, so one that only this material has stays, while the keywords are replaced
    // whole.
    for (const auto& [property, value] : other.values_) values_[property] = value;
    keywords_ = other.keywords_;
    ++version_;
}

bool Material::HasProperty(std::string_view property) const {
    return values_.contains(property) || (shader_ && shader_->HasProperty(property));
}

float Material::GetFloat(std::string_view property) const {
    const auto found = values_.find(property);
    if (found == values_.end()) return 0.0f;
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : 0.0f;
}

Vector4 Material::GetColor(std::string_view property) const {
    const auto found = values_.find(property);
    if (found == values_.end()) return Vector4{0.0f};
    const Vector4* value = std::get_if<Vector4>(&found->second);
    return value != nullptr ? *value : Vector4{0.0f};
}

std::string_view Material::GetTexture(std::string_view property) const {
    const auto found = values_.find(property);
    if (found == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? std::string_view(*value) : std::string_view{};
}

// A new value may have another type than the one it replaces. The version rises even when the
// value is equal.
void Material::Set(std::string_view property, Value value) {
    const auto found = values_.find(property);
    if (found == values_.end()) {
        values_.emplace(std::string(property), std::move(value));
    } else {
        found->second = std::move(value);
    }
    ++version_;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.emplace(keyword).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto found = keywords_.find(keyword);
    if (found == keywords_.end()) return;
    keywords_.erase(found);
    ++version_;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on) {
        EnableKeyword(keyword);
    } else {
        DisableKeyword(keyword);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : Shader::kTransparentQueue;
}

void Material::Destroy() {
    // The first call's frame is kept, so a repeated call cannot postpone the end. Destroyed in
    // frame 7, the material reads as alive through 7 and as destroyed from 8.
    if (destroyedInFrame_ < 0) destroyedInFrame_ = Time::frameCount();
}

bool Material::IsDestroyed() const {
    return destroyedInFrame_ >= 0 && Time::frameCount() > destroyedInFrame_;
}

}  // namespace engine
