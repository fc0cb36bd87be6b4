/*
 * Keeps one variant value per property name. The typed queries go through Find and then test which
 * alternative is held, so a missing name and a value of the other type give the same answer.
 */
#include "engine/fx/material_property_block.h"

namespace engine {

// Both setters end here, so a name holds one value at a time: setting a colour over a float
// replaces it, and HasFloat then turns false.
void MaterialPropertyBlock::Set(std::string_view property, Material::Value value) {
    values_.insert_or_assign(std::string(property), std::move(value));
}

const Material::Value* MaterialPropertyBlock::Find(std::string_view property) const {
    // The map's transparent comparator accepts the string_view directly, without building a
    // std::string.
    const auto found = values_.find(property);
    return found != values_.end() ? &found->second : nullptr;
}

bool MaterialPropertyBlock::HasFloat(std::string_view property) const {
    const Material::Value* value = Find(property);
    return value != nullptr && std::holds_alternative<float>(*value);
}

bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    const Material::Value* value = Find(property);
    return value != nullptr && std::holds_alternative<Vector4>(*value);
}

float MaterialPropertyBlock::GetFloat(std::string_view property) const {
    const Material::Value* value = Find(property);
    const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : 0.0f;
}

Vector4 MaterialPropertyBlock::GetColor(std::string_view property) const {
    const Material::Value* value = Find(property);
    const Vector4* color = value != nullptr ? std::get_if<Vector4>(value) : nullptr;
    return color != nullptr ? *color : Vector4(0.0f);
}

}  // namespace engine
