/*
 * Loads the looks of worn equipment from a JSON file and finds one by set and type. Load nests
 * three list reads, for sets, their equipment types and the renderer parts of each type, all
 * sharing one FieldContext that tracks the path for error messages. A structural error abandons
 * the whole configuration, while an unknown mesh name costs only that part its mesh. TryGet then
 * scans the loaded tree without an index.
 */
#include "config/equipment_visual_config_so.h"

#include <nlohmann/json.hpp>

#include <string>

#include "config/content_object.h"
#include "core/debug.h"
#include "engine/json/field_reader.h"

namespace game {
namespace {

using engine::json::FieldContext;

// The list member's entries, each read by read with its index on the path; none when absent.
template <class T, class Read>
std::vector<std::shared_ptr<T>> ReadVisualList(const nlohmann::json& object, const char* member,
                                               FieldContext& context, Read read) {
    std::vector<std::shared_ptr<T>> entries;
    const auto list = object.find(member);
    // An explicit null counts the same as an absent member, so neither is an error.
    if (list == object.end() || list->is_null()) return entries;
    FieldContext::Step step(context, member);
    // The loop below relies on Fail not returning, since it indexes the value as an array.
    if (!list->is_array()) context.Fail("expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Scoped to one pass of the loop, so each entry is read under its own index.
        FieldContext::Step item(context, i);
        const nlohmann::json& entry = (*list)[i];
        if (entry.is_null()) {
            // The null keeps its place because position carries meaning: part i dresses renderer
            // i, and dropping an entry would shift the later parts onto the wrong renderers.
            entries.push_back(nullptr);
            continue;
        }
        if (!entry.is_object()) context.Fail("expected an object");
        entries.push_back(read(entry));
    }
    return entries;
}

// Reads a single plain field through a short-lived FieldReader on the shared context, so its
// errors carry the same path as those of the lists.
template <class T>
void ReadVisualMember(const nlohmann::json& object, const char* member, T& value, FieldContext& context) {
    engine::json::FieldReader<nlohmann::json>(object, context).Member(member, value);
}

// Mesh and Material are independent and optional: a member that is absent or null leaves its
// pointer empty without a log.
std::shared_ptr<EquipmentMeshMaterial> ReadPart(const nlohmann::json& entry, FieldContext& context,
                                                const engine::MeshLookup& findMesh) {
    auto part = std::make_shared<EquipmentMeshMaterial>();
    if (const auto mesh = entry.find("Mesh"); mesh != entry.end() && !mesh->is_null()) {
        FieldContext::Step step(context, "Mesh");
        if (!mesh->is_string()) context.Fail("expected a mesh's name");
        const std::string& name = mesh->get_ref<const std::string&>();
        // An empty findMesh is allowed; each named mesh then counts as unknown and is logged
        // below.
        part->Mesh = findMesh ? findMesh(name) : nullptr;
        if (part->Mesh == nullptr)
            Debug::LogError("Configuration equipment visuals: " + context.Path() + ": no mesh named '" +
                            name + "'; the part shows nothing");
    }
    if (const auto material = entry.find("Material"); material != entry.end() && !material->is_null()) {
        FieldContext::Step step(context, "Material");
        part->Material = engine::ReadMaterialFromContent(*material, context);
    }
    return part;
}

}  // namespace

bool EquipmentVisualConfigSO::TryGet(EquipmentSetType setType, game::EquipmentType equipmentType,
                                     const EquipmentTypeVisual*& visual) const {
    // Cleared first, so a miss never leaves the caller with a pointer from an earlier lookup.
    visual = nullptr;
    for (const auto& set : sets) {
        // Several entries may share a set type; going on past one lets a later entry supply a type
        // it lacks.
        if (!set || set->SetType != setType) continue;
        for (const auto& entry : set->Equipment) {
            if (entry && entry->EquipmentType == equipmentType) {
                visual = entry.get();
                return true;
            }
        }
    }
    return false;
}

std::shared_ptr<EquipmentVisualConfigSO> EquipmentVisualConfigSO::Load(const std::filesystem::path& folder,
                                                                       const std::string& name,
                                                                       const engine::MeshLookup& findMesh) {
    std::optional<nlohmann::json> json = ReadContentJson(folder / (name + ".json"));
    // No second message is logged here; a null result is simply passed on.
    if (!json) return nullptr;
    FieldContext context(engine::json::NullMember::KeepsDefault);
    try {
        if (!json->is_object()) context.Fail("expected an object");
        auto config = std::make_shared<EquipmentVisualConfigSO>();
        config->sets =
            ReadVisualList<EquipmentSetVisual>(*json, "sets", context, [&](const nlohmann::json& set) {
                auto read = std::make_shared<EquipmentSetVisual>();
                ReadVisualMember(set, "SetType", read->SetType, context);
                read->Equipment = ReadVisualList<EquipmentTypeVisual>(
                    set, "Equipment", context, [&](const nlohmann::json& type) {
                        auto visual = std::make_shared<EquipmentTypeVisual>();
                        ReadVisualMember(type, "EquipmentType", visual->EquipmentType, context);
                        visual->RendererParts = ReadVisualList<EquipmentMeshMaterial>(
                            type, "RendererParts", context,
                            [&](const nlohmann::json& part) { return ReadPart(part, context, findMesh); });
                        return visual;
                    });
                return read;
            });
        return config;
    } catch (const engine::json::FieldError& error) {
        Debug::LogError("Configuration " + name + " does not fit: " + error.what());
        return nullptr;
    }
}

}  // namespace game
