#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;

namespace json {
class FieldContext;
}

// Adds a MeshRenderer read from a template's fields to object: "materials" (a list, one per slot, of
// {"name", "renderQueue": -1 (the shader's), "colors": {"<property>": [r, g, b, a]},
// "floats": {"<property>": number}}), "shadowCastingMode" (0 off, 1 on, 2 two-sided, 3 shadows only) and
// "enabled". The materials belong to the template, so every copy of it draws with the same ones. Throws
// json::FieldError naming the member at fault; an unknown member is one.
Component* AddMeshRendererFromContent(GameObject& object, const nlohmann::json& fields,
                                      json::FieldContext& context);

}  // namespace engine
