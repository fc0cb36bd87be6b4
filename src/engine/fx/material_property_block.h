#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/fx/material.h"
#include "engine/platform/math.h"

namespace engine {

// Values that override a renderer's shared materials for that renderer (or one of its material slots)
// alone, so one material serves many renderers that differ in a colour. A plain value: renderers copy it
// in and out.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetColor(std::string_view property, Vector4 value) { Set(property, value); }
    bool HasFloat(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    // 0 when unset or not a float.
    float GetFloat(std::string_view property) const;
    // Zero when unset or not a colour.
    Vector4 GetColor(std::string_view property) const;
    // The overriding value of the property, or null.
    const Material::Value* Find(std::string_view property) const;

    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    void Set(std::string_view property, Material::Value value);

    std::map<std::string, Material::Value, std::less<>> values_;
};

}  // namespace engine
