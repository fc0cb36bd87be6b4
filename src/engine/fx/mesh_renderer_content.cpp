/*
 * Builds materials and renderer components from template JSON. Each entry point refuses unknown
 * members, reads values into locals and then creates the object they belong to. Steps pushed on
 * the FieldContext live for their scope, so a failure inside one is reported at that member or
 * list index. The code relies on Fail throwing, since the lines after a failed check assume that
 * the check held.
 */
#include "engine/fx/mesh_renderer_content.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/vector_fields.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/json/field_reader.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

using json::FieldContext;

// The members that can be read by description, with the values a material gets when the optional
// ones are left out. Colours are absent here because ReadMaterialFromContent reads them itself.
struct MaterialFields {
    std::string name;
    int renderQueue = -1;
    std::map<std::string, float> floats;
    template <class V>
    static void Describe(V& v, MaterialFields& m) {
        v.Required("name", m.name);
        v.Member("renderQueue", m.renderQueue);
        v.Member("floats", m.floats);
    }
};

// A member the reader does not name is refused.
void RefuseUnknown(const nlohmann::json& object, std::initializer_list<const char*> known,
                   FieldContext& context) {
    // A linear search through the short list of known names; the first unknown key ends the read,
    // with its own name on the error path.
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (found) continue;
        FieldContext::Step step(context, key.c_str());
        context.Fail("no such field");
    }
}

// A missing list gives no materials and is no error. Otherwise the order of the list becomes the
// slot order, and an error in the second entry is reported under materials, index 1.
std::vector<std::shared_ptr<Material>> ReadMaterialList(const nlohmann::json& fields, FieldContext& context) {
    std::vector<std::shared_ptr<Material>> materials;
    const auto list = fields.find("materials");
    if (list == fields.end()) return materials;
    FieldContext::Step step(context, "materials");
    if (!list->is_array()) context.Fail("expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        FieldContext::Step item(context, i);
        materials.push_back(ReadMaterialFromContent((*list)[i], context));
    }
    return materials;
}

}  // namespace

std::shared_ptr<Material> ReadMaterialFromContent(const nlohmann::json& entry, FieldContext& context) {
    if (!entry.is_object()) context.Fail("expected an object");
    MaterialFields read;
    json::ValueReader<MaterialFields>::Read(entry, read, context);
    // The list includes colors although MaterialFields does not, because that member is handled
    // further down. A new material member has to be added here too, or it is refused.
    RefuseUnknown(entry, {"name", "renderQueue", "floats", "colors"}, context);
    auto material = std::make_shared<Material>(read.name, std::string());
    material->SetRenderQueue(read.renderQueue);
    for (const auto& [property, value] : read.floats) material->SetFloat(property, value);
    const auto colors = entry.find("colors");
    if (colors == entry.end()) return material;
    FieldContext::Step step(context, "colors");
    if (!colors->is_object()) context.Fail("expected an object");
    for (const auto& [property, value] : colors->items()) {
        // The property name joins the error path for this one value, so a malformed colour is
        // reported under colors and its own property.
        FieldContext::Step named(context, property.c_str());
        Vector4 color(0.0f);
        json::ReadValue(value, color, context);
        material->SetColor(property, color);
    }
    return material;
}

Component* AddMeshRendererFromContent(GameObject& object, const nlohmann::json& fields,
                                      FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    RefuseUnknown(fields, {"materials", "shadowCastingMode", "enabled"}, context);
    // Materials, shadow mode and enabled flag are all read and checked before AddComponent, so a
    // bad field throws while the object is still unchanged.
    std::vector<std::shared_ptr<Material>> materials = ReadMaterialList(fields, context);
    ShadowCastingMode shadows = ShadowCastingMode::On;
    bool enabled = true;
    json::FieldReader<nlohmann::json> reader(fields, context);
    reader.Member("shadowCastingMode", shadows);
    reader.Member("enabled", enabled);
    // The enum is read as a value that may lie outside its named modes, so the range is checked
    // here: 3 passes, 4 is refused.
    if (shadows < ShadowCastingMode::Off || shadows > ShadowCastingMode::ShadowsOnly) {
        FieldContext::Step step(context, "shadowCastingMode");
        context.Fail("expected 0 to 3");
    }
    auto* renderer = object.AddComponent<MeshRenderer>();
    if (renderer == nullptr) context.Fail("the component could not be added");
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetShadowCastingMode(shadows);
    renderer->SetEnabled(enabled);
    return renderer;
}

Component* AddSkinnedMeshRendererFromContent(GameObject& object, const nlohmann::json& fields,
                                             FieldContext& context, const MeshLookup& findMesh) {
    if (!fields.is_object()) context.Fail("expected an object");
    RefuseUnknown(fields, {"rootBone", "mesh", "materials", "enabled"}, context);
    std::shared_ptr<const Mesh> mesh;
    if (const auto name = fields.find("mesh"); name != fields.end()) {
        FieldContext::Step step(context, "mesh");
        if (!name->is_string()) context.Fail("expected a mesh's name");
        // An empty findMesh counts as finding nothing, so naming a mesh without a lookup fails
        // like an unknown name. Leaving the member out skips this block and leaves the renderer
        // without a mesh.
        mesh = findMesh ? findMesh(name->get_ref<const std::string&>()) : nullptr;
        if (mesh == nullptr) context.Fail("no mesh named '" + name->get<std::string>() + "'");
    }
    std::vector<std::shared_ptr<Material>> materials = ReadMaterialList(fields, context);
    bool enabled = true;
    json::FieldReader<nlohmann::json> reader(fields, context);
    reader.Member("enabled", enabled);
    auto* renderer = object.AddComponent<SkinnedMeshRenderer>();
    if (renderer == nullptr) context.Fail("the component could not be added");
    // Describe fills the component's own fields in place, so this read has to wait until the
    // component exists.
    SkinnedMeshRenderer::Describe(reader, *renderer);
    // The bounds must be taken before the next statement, which moves mesh away and leaves it
    // null.
    if (mesh) renderer->SetLocalBounds(mesh->bounds());
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetEnabled(enabled);
    return renderer;
}

}  // namespace engine
