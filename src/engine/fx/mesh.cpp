/*
 * Turns a JSON entry into an immutable Mesh. The entry is first read into plain field structs
 * whose Describe functions name the members, and the mesh is built from them once every check has
 * passed.
 */
#include "engine/fx/mesh.h"

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/content/vector_fields.h"
#include "engine/json/field_reader.h"

namespace engine {
namespace {

struct MeshBoundsFields {
    Vector3 center{0.0f};
    Vector3 size{0.0f};
    template <class V>
    static void Describe(V& v, MeshBoundsFields& b) {
        v.Member("center", b.center);
        v.Member("size", b.size);
    }
};

struct MeshFields {
    std::string name;
    std::vector<std::string> bones;
    MeshBoundsFields bounds;
    template <class V>
    static void Describe(V& v, MeshFields& m) {
        v.Required("name", m.name);
        v.Member("bones", m.bones);
        v.Member("bounds", m.bounds);
    }
};

}  // namespace

std::shared_ptr<const Mesh> Mesh::Read(const nlohmann::json& entry, json::FieldContext& context) {
    if (!entry.is_object()) context.Fail("expected an object");
    MeshFields read;
    ComponentTypes::RefuseUnknownFields(read, entry, context);
    // The check on the outer entry covers its own member names, so those inside bounds get a pass
    // of their own. A bounds value that is not an object is left to the reader below.
    if (const auto bounds = entry.find("bounds"); bounds != entry.end() && bounds->is_object()) {
        json::FieldContext::Step step(context, "bounds");
        ComponentTypes::RefuseUnknownFields(read.bounds, *bounds, context);
    }
    json::ValueReader<MeshFields>::Read(entry, read, context);
    // A name that is present but empty is refused as well, with the error placed at that member.
    if (read.name.empty()) {
        json::FieldContext::Step step(context, "name");
        context.Fail("expected a name");
    }
    return std::make_shared<const Mesh>(std::move(read.name), std::move(read.bones),
                                        Bounds(read.bounds.center, read.bounds.size));
}

}  // namespace engine
