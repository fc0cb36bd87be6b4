#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "config/equipment_set_type.h"
#include "data/records/equipment_type.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh.h"
#include "engine/fx/mesh_renderer_content.h"

namespace game {

// One renderer's look: the geometry and the material it draws with (either may be missing).
struct EquipmentMeshMaterial {
    std::shared_ptr<const engine::Mesh> Mesh;
    std::shared_ptr<engine::Material> Material;
};

// The look of one equipment type: element i dresses renderer i of that type's renderers.
struct EquipmentTypeVisual {
    game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
    std::vector<std::shared_ptr<EquipmentMeshMaterial>> RendererParts{};
};

// The looks of one set's items by type; set None serves the items of no set.
struct EquipmentSetVisual {
    EquipmentSetType SetType = EquipmentSetType::None;
    std::vector<std::shared_ptr<EquipmentTypeVisual>> Equipment{};
};

// How worn items look on the hero, by set and type (rarity does not change the look). Read-only at run
// time; entries may be missing. Main thread only.
class EquipmentVisualConfigSO {
public:
    std::vector<std::shared_ptr<EquipmentSetVisual>> sets{};

    std::span<const std::shared_ptr<EquipmentSetVisual>> Sets() const { return sets; }

    // The first present look of that type among the set's entries, in order: a set entry without one lets
    // the search go on to later entries of the set. False and none when nothing matches.
    bool TryGet(EquipmentSetType setType, game::EquipmentType equipmentType,
                const EquipmentTypeVisual*& visual) const;

    // Reads "<folder>/<name>.json": {"sets": [{"SetType", "Equipment": [{"EquipmentType", "RendererParts":
    // [{"Mesh": "<mesh name>", "Material": {material, engine/fx/mesh_renderer_content.h}}...]}...]}...]},
    // meshes found by name through findMesh. None (logged) when the file is missing or does not fit; a
    // mesh name findMesh does not know is logged and leaves that part without a mesh.
    static std::shared_ptr<EquipmentVisualConfigSO> Load(const std::filesystem::path& folder,
                                                         const std::string& name,
                                                         const engine::MeshLookup& findMesh);
};

}  // namespace game
