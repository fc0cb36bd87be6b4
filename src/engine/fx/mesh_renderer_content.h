#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class Material;
class Mesh;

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

// A material read from content: {"name", "renderQueue": -1 (the shader's), "colors": {"<property>": [r, g,
// b, a]}, "floats": {"<property>": number}}; a new material each call. Throws json::FieldError.
std::shared_ptr<Material> ReadMaterialFromContent(const nlohmann::json& entry, json::FieldContext& context);

// The mesh of a name, none when unknown.
using MeshLookup = std::function<std::shared_ptr<const Mesh>(std::string_view name)>;

// Adds a SkinnedMeshRenderer read from a template's fields: "rootBone" (a link), "mesh" (a mesh's name,
// found through findMesh; its bounds become the local bounds), "materials" (as above) and "enabled". Throws
// json::FieldError naming the member at fault, an unknown mesh or member among them.
Component* AddSkinnedMeshRendererFromContent(GameObject& object, const nlohmann::json& fields,
                                             json::FieldContext& context, const MeshLookup& findMesh);

}  // namespace engine
