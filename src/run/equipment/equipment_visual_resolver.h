#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/records/equipment_type.h"
#include "engine/fx/material_slot_copy.h"
#include "engine/fx/mesh.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "equipment/equipment_run_state.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentVisualConfigSO;
class PlayerControl;
class EquipmentMutationResult;
struct EquipmentTypeVisual;
struct PlayerData;

// The worn items on a hero's model, a component of the hero's template. It dresses, per equipment type,
// the skinned renderers the arena supplies with the mesh and material the visual configuration gives for
// the worn item's set and type, and scales the body up while body armour is worn (a value of a private
// copy of the body's second material). During a run it shows the loadout captured at the run's start.
// Dressing runs on events (hero set, renderers supplied, a committed change, run start and end), never per
// frame. Main thread only.
class EquipmentVisualResolver : public engine::Behaviour {
public:
    using RendererList = std::vector<engine::Ref<engine::SkinnedMeshRenderer>>;
    // The lists are shared with whoever supplies them.
    using RenderersByType = std::map<EquipmentType, std::shared_ptr<RendererList>>;
    // Binds a renderer to the hero's bones for a mesh; false when it cannot.
    using RigBinder = std::function<bool(const std::shared_ptr<const engine::Mesh>& mesh,
                                         engine::SkinnedMeshRenderer& renderer)>;

    // The body renderer's slot whose material carries the scale, the scale with body armour on, and the
    // shader float it is written to.
    static constexpr int kScaleMaterialSlot = 1;
    static constexpr float kBodyArmorScale = 1.4f;
    static constexpr const char* kObjectScaleProperty = "_ObjectScale";

    // Set on the template; the configuration holder's when missing.
    std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase;
    std::shared_ptr<EquipmentVisualConfigSO> visualConfig;

    EquipmentVisualResolver() = default;
    // A copy starts without hero, renderers, capture or body material.
    EquipmentVisualResolver(const EquipmentVisualResolver& other)
        : engine::Behaviour(other),
          equipmentDatabase(other.equipmentDatabase),
          visualConfig(other.visualConfig) {}

    // Remembers the hero and refreshes; the hero calls it at every Init.
    void SetPlayerContext(PlayerControl* player);
    PlayerControl* Player() const { return player_.Get(); }
    // Hides every renderer held now, then holds these (none for both empties the resolver) and refreshes.
    void SetRuntimeSkinnedRenderers(RenderersByType renderers, RigBinder rigBinder);
    const RenderersByType& Renderers() const { return renderersByType_; }

    // Follows the run lock, prepares the body material, dresses every type's renderers and sets the body
    // scale.
    void Refresh();

    // The item id shown for a type: the run's captured one while the run lock holds, else the worn one.
    int VisualItemId(EquipmentType type) const;
    bool IsRunVisualLocked() const { return runVisualLocked_; }
    // The item id worn in the type's slot; 0 without a save, for an empty slot, or when two slot records
    // of the type or two owned items of the owner id make it ambiguous.
    static int CurrentEquippedItemId(const PlayerData* playerData, EquipmentType type);

    // The body renderer's private copy of its second material; null until prepared.
    const engine::MaterialSlotCopy& ScaleMaterial() const { return scaleMaterial_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void HandleCommitted(const EquipmentMutationResult& result);
    void HandleRunStarted(EquipmentRunState::Snapshot snapshot);
    void HandleRunEnded();
    void SynchroniseRunLock();
    void CaptureLoadout();
    void Dress(const RendererList& renderers, const EquipmentTypeVisual* visual) const;
    const EquipmentTypeVisual* VisualFor(EquipmentType type) const;
    void PrepareBodyMaterial();
    void SetBodyArmorScale(bool shown);
    void ReleaseBodyMaterial();

    engine::Ref<PlayerControl> player_;
    RenderersByType renderersByType_;
    RigBinder rigBinder_;
    std::map<EquipmentType, int> capturedItemIds_;
    bool runVisualLocked_ = false;
    engine::MaterialSlotCopy scaleMaterial_;
    bool scaleApplied_ = false;
    bool bodyArmorShown_ = false;
    bool subscribed_ = false;
};

}  // namespace game
