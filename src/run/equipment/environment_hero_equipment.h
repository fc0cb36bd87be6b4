#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/equipment_type.h"
#include "engine/content/object_link.h"
#include "engine/fx/mesh.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

class EquipmentVisualResolver;
class PlayerControl;

// The arena's supply of worn-equipment renderers: a source model with one skinned renderer per
// equipment mesh, built against a source skeleton, and target renderers per slot, which it binds to the
// bones of the current hero's skeleton by bone name and hands to the hero's EquipmentVisualResolver. After
// every frame it keeps the source skeleton on the hero's model, and lets the hero go once he is destroyed
// or inactive. Main thread only.
class EnvironmentHeroEquipment : public engine::Behaviour {
public:
    // Target renderers of one type; several slots of a type join their renderers in slot order.
    struct SourceSlot {
        game::EquipmentType EquipmentType = game::EquipmentType::HeadArmor;
        std::vector<engine::ObjectLink<engine::SkinnedMeshRenderer>> Renderers{};

        template <class V, class Self>
        static void Describe(V& v, Self& self) {
            v.Member("EquipmentType", self.EquipmentType);
            v.Member("Renderers", self.Renderers);
        }
    };

    // Set on the template; the model may be missing.
    engine::ObjectLink<engine::Transform> sourceRig;
    engine::ObjectLink<engine::GameObject> sourceEquipmentModel;
    std::vector<SourceSlot> slots;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("sourceRig", self.sourceRig);
        v.Member("sourceEquipmentModel", self.sourceEquipmentModel);
        v.Member("slots", self.slots);
    }

    EnvironmentHeroEquipment() = default;
    // A copy starts unbound, with the template's fields.
    EnvironmentHeroEquipment(const EnvironmentHeroEquipment& other)
        : engine::Behaviour(other),
          sourceRig(other.sourceRig),
          sourceEquipmentModel(other.sourceEquipmentModel),
          slots(other.slots) {}

    // Binds the slot renderers to the hero: nothing for the hero already bound; otherwise unbinds, then,
    // for a hero with a resolver and a visual, indexes his bones and hands the resolver the renderers and
    // a binder.
    void BindHero(PlayerControl* hero);
    // Hands the bound resolver no renderers, forgets the hero and hides every slot renderer.
    void UnbindHero();

    PlayerControl* BoundHero() const { return boundHero_.Get(); }
    EquipmentVisualResolver* BoundResolver() const { return boundResolver_.Get(); }
    // Puts the source skeleton on the hero's visual: its world position and rotation, and a local scale
    // that gives it the visual's world scale.
    void AlignSourceRig();
    // Binds a renderer to the bound hero's bones as the source model's renderer of the mesh is bound to the
    // source skeleton; a source bone the hero lacks is made once under its mapped parent. False, changing
    // nothing on the renderer, without that source renderer or when a bone cannot be mapped.
    bool BindRenderer(const std::shared_ptr<const engine::Mesh>& mesh, engine::SkinnedMeshRenderer& renderer);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void IndexHeroBones(engine::Transform& bone);
    void IndexSourceModel();
    // The hero's transform standing for a source bone; null when none can.
    engine::Transform* MapBone(engine::Transform* sourceBone);
    void HideSlotRenderers() const;

    engine::Ref<PlayerControl> boundHero_;
    engine::Ref<EquipmentVisualResolver> boundResolver_;
    engine::Ref<engine::Transform> heroVisual_;
    // A hero is remembered (he may be gone since).
    bool heroRemembered_ = false;
    // Raised at every binding, so a binder handed out earlier binds nothing.
    uint32_t binding_ = 0;
    // The hero's bones by object name; null for a name that occurs more than once.
    std::unordered_map<std::string, engine::Ref<engine::Transform>> heroBones_;
    std::unordered_map<const engine::Mesh*, engine::Ref<engine::SkinnedMeshRenderer>> modelRenderersByMesh_;
    bool modelIndexed_ = false;
};

}  // namespace game
