#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/math.h"

namespace engine {

namespace json {
class FieldContext;
}

// A model's geometry as its renderers share it: a name, the names of the bones it is skinned to, in skin
// order, and the box it fills in its root bone's space. Immutable once made; shared by every renderer that
// draws it. Main thread only.
class Mesh {
public:
    Mesh(std::string name, std::vector<std::string> boneNames, Bounds bounds)
        : name_(std::move(name)), boneNames_(std::move(boneNames)), bounds_(bounds) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& boneNames() const { return boneNames_; }
    const Bounds& bounds() const { return bounds_; }

    // Reads {"name", "bones": ["<bone name>"...], "bounds": {"center": [x, y, z], "size": [x, y, z]}};
    // "name" is required, the others default to none and an empty box. Throws json::FieldError naming the
    // member at fault; an unknown member is one.
    static std::shared_ptr<const Mesh> Read(const nlohmann::json& entry, json::FieldContext& context);

private:
    std::string name_;
    std::vector<std::string> boneNames_;
    Bounds bounds_;
};

}  // namespace engine
