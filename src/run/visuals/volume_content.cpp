/*
 * Builds a volume component from template JSON in three stages: refuse unknown field names, read
 * the values into a plain struct, then add the component and fill it. Nothing is added to the
 * object until the reading is done.
 */
#include "run/visuals/volume_content.h"

#include <memory>

#include "engine/content/component_types.h"
#include "engine/render/volume.h"
#include "run/visuals/radial_fog_volume.h"

namespace game {
namespace {

// A content volume's fields.
struct VolumeFields {
    float priority = 0.0f;
    std::shared_ptr<RadialFogVolume> radialFog;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("priority", self.priority);
        v.Member("RadialFogVolume", self.radialFog);
    }
};

engine::Component* AddVolume(engine::GameObject& object, const nlohmann::json& fields,
                             engine::json::FieldContext& context) {
    if (!fields.is_object()) context.Fail("expected an object");
    VolumeFields read;
    engine::ComponentTypes::RefuseUnknownFields(read, fields, context);
    if (const auto fog = fields.find("RadialFogVolume"); fog != fields.end() && fog->is_object()) {
        engine::json::FieldContext::Step step(context, "RadialFogVolume");
        // A default instance that serves only to list the allowed field names; the fog that is
        // used comes from the reader below. The outer check covers just the names at the top
        // level, so the nested object needs its own.
        RadialFogVolume known;
        engine::ComponentTypes::RefuseUnknownFields(known, *fog, context);
    }
    engine::json::FieldReader<nlohmann::json> reader(fields, context);
    VolumeFields::Describe(reader, read);
    auto* volume = object.AddComponent<engine::Volume>();
    if (volume == nullptr) context.Fail("the component could not be added");
    volume->priority = read.priority;
    // Without fog in the template the pointer is null, and the volume carries only its priority.
    if (read.radialFog) volume->components.push_back(std::move(read.radialFog));
    return volume;
}

}  // namespace

void RegisterVolumeComponentType(engine::ComponentTypes& types) {
    types.Register("Volume", &AddVolume);
}

}  // namespace game
