/*
 * Builds the small scene that hero dressing tests share: a hero with a visual resolver, and an
 * arena piece with source meshes and slot renderers. The constructor fills the player data,
 * database and config, then builds the hero and the arena. A test binds the hero, changes the
 * loadout with Wear or SetSlot, and reads the outcome from Showing. The resolver holds the
 * fixture's own database and config objects, so a test can edit them in place. Player data and run
 * state are static, so the destructor clears them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/equipment_database.h"
#include "config/equipment_visual_config_so.h"
#include "data/data_manager.h"
#include "engine/fx/mesh.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "hero/player_control.h"
#include "run/equipment/environment_hero_equipment.h"
#include "run/equipment/equipment_visual_resolver.h"
#include "support/equipment_loadout.h"

namespace game::testing {

// A hero whose visual holds the bones Hips/Spine/Head, a body of two materials (the second with
// "_ObjectScale") and a resolver; and the arena's equipment piece: a source rig of the same bones with a
// Cape under Spine, a source model of the helmet and two cape meshes, and slot renderers, one for the
// head and three for the body. Items: 1 an Undying helmet, 2 an Undying body armour (two cape parts), 3 a
// helmet of no set. Nothing is worn and nothing bound until a test says so.
class HeroDressingTest : public ::testing::Test {
protected:
    // The order counts: the player data must exist before its loadout is cleared, and BuildHero
    // must run before BuildArena only in the sense that both need the members below, which are
    // already initialised when this body starts.
    HeroDressingTest() {
        DataManager::PlayerData.emplace();
        ClearEquipmentLoadout(*DataManager::PlayerData);
        database->SetEquipmentConfigs({Item(1, EquipmentType::HeadArmor, EquipmentSetType::Undying),
                                       Item(2, EquipmentType::BodyArmor, EquipmentSetType::Undying),
                                       Item(3, EquipmentType::HeadArmor, EquipmentSetType::None)});
        config->sets.push_back(std::make_shared<EquipmentSetVisual>(EquipmentSetVisual{
            EquipmentSetType::Undying,
            {Look(EquipmentType::HeadArmor, {helmet}), Look(EquipmentType::BodyArmor, {cape, capeTrim})}}));
        BuildHero();
        BuildArena();
    }
    ~HeroDressingTest() override {
        // A test that stops at a failed assertion may leave its run open, and the static run state
        // would then carry over to the next test.
        EquipmentRunState::EndRun();
        DataManager::PlayerData.reset();
    }

    static std::shared_ptr<EquipmentConfigSO> Item(int id, EquipmentType type, EquipmentSetType set) {
        auto item = std::make_shared<EquipmentConfigSO>();
        item->Id = id;
        item->EquipmentType = type;
        item->SetType = set;
        return item;
    }
    // Makes one renderer part per mesh, in the given order, so a look with two meshes fills two
    // slot renderers. Each part gets its own new material named after the mesh, such as
    // HelmetMaterial.
    std::shared_ptr<EquipmentTypeVisual> Look(
        EquipmentType type, const std::vector<std::shared_ptr<const engine::Mesh>>& meshes) {
        auto look = std::make_shared<EquipmentTypeVisual>();
        look->EquipmentType = type;
        for (const auto& mesh : meshes)
            look->RendererParts.push_back(std::make_shared<EquipmentMeshMaterial>(EquipmentMeshMaterial{
                mesh, std::make_shared<engine::Material>(mesh->name() + "Material", "")}));
        return look;
    }

    // Returns the new transform so that calls can be nested to build a chain of bones, the inner
    // call being the parent.
    static engine::Transform* Child(engine::Transform* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        return object->transform();
    }

    void BuildHero() {
        engine::GameObject* object = engine::GameObject::Create("Hero");
        // The hero stays inactive while its components are added and wired, so the fields are
        // filled by the time it is switched on.
        object->SetActive(false);
        hero = object->AddComponent<PlayerControl>();
        resolver = object->AddComponent<EquipmentVisualResolver>();
        resolver->equipmentDatabase = database;
        resolver->visualConfig = config;
        heroVisual = Child(object->transform(), "Visual");
        // These names repeat those of the source rig, which lets bones be matched by name. The
        // hero has no Cape bone, although both cape meshes use one.
        heroSpine = Child(Child(heroVisual, "Hips"), "Spine");
        heroHead = Child(heroSpine, "Head");
        body = Child(heroVisual, "Body")->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
        // Setting the value gives this material the scale property, which skin lacks. The value 1
        // is what tests expect while no body armour is shown.
        outfit->SetFloat(EquipmentVisualResolver::kObjectScaleProperty, 1.0f);
        body->SetSharedMaterials({skin, outfit});
        hero->visual = heroVisual;
        hero->characterRenderer = body;
        hero->equipmentVisualResolver = resolver;
        object->SetActive(true);
        // Comes last, when the hero already has its visual root and body renderer.
        resolver->SetPlayerContext(hero);
    }

    // Names the object after its mesh and takes the renderer's bounds from the mesh. The root is a
    // bone of the source rig, not a child of the model, so the rig has to be built first.
    engine::SkinnedMeshRenderer* SourceRenderer(engine::Transform* model,
                                                const std::shared_ptr<const engine::Mesh>& mesh,
                                                engine::Transform* root) {
        auto* renderer =
            Child(model, mesh->name())->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetLocalBounds(mesh->bounds());
        renderer->rootBone = root;
        return renderer;
    }

    void BuildArena() {
        engine::GameObject* object = engine::GameObject::Create("Arena");
        object->SetActive(false);
        equipment = object->AddComponent<EnvironmentHeroEquipment>();
        rig = Child(object->transform(), "SourceRig");
        engine::Transform* spine = Child(Child(rig, "Hips"), "Spine");
        engine::Transform* head = Child(spine, "Head");
        // A position other than zero lets a test tell whether the bone's local pose was carried
        // over.
        Child(spine, "Cape")->SetLocalPosition({0, 0.1f, -0.2f});
        engine::Transform* model = Child(object->transform(), "SourceModel");
        // Stays off even after the arena is switched on, so these renderers are sources to read
        // from and not part of the picture.
        model->gameObject()->SetActive(false);
        SourceRenderer(model, helmet, head);
        SourceRenderer(model, cape, spine);
        SourceRenderer(model, capeTrim, spine);
        engine::Transform* slots = Child(object->transform(), "Slots");
        EnvironmentHeroEquipment::SourceSlot headSlot{EquipmentType::HeadArmor, {}};
        EnvironmentHeroEquipment::SourceSlot bodySlot{EquipmentType::BodyArmor, {}};
        // The calls to SlotRenderer set the order of the characters in Showing, so the head must
        // come before the three body renderers.
        headSlot.Renderers.emplace_back() = SlotRenderer(slots, "Head0");
        for (const char* name : {"Body0", "Body1", "Body2"})
            bodySlot.Renderers.emplace_back() = SlotRenderer(slots, name);
        equipment->sourceRig = rig;
        equipment->sourceEquipmentModel = model->gameObject();
        // The list takes copies of both slots, so they must be complete by now.
        equipment->slots = {headSlot, bodySlot};
        object->SetActive(true);
    }
    engine::SkinnedMeshRenderer* SlotRenderer(engine::Transform* slots, const char* name) {
        auto* renderer = Child(slots, name)->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
        slotRenderers.push_back(renderer);
        return renderer;
    }

    // Owns the item and wears it in its type's slot, then commits.
    void Wear(int itemId, EquipmentType type) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t ownerId = player.NextEquipmentOwnerId++;
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = itemId});
        SetSlot(type, ownerId);
    }
    // Writes to the existing slot records of this type, and owner id 0 empties them. If there is
    // no such record nothing is stored, but the commit is still announced.
    void SetSlot(EquipmentType type, int64_t ownerId) {
        for (auto& slot : *DataManager::PlayerData->EquippedEquipmentSlotList) {
            if (slot && slot->EquipmentType == type) slot->OwnerId = ownerId;
        }
        // Writing to the save data notifies nobody, so this event has to follow the write for
        // listeners to learn of the change.
        EquipmentMutationDispatcher::Committed.Invoke(
            EquipmentMutationResult::Success(std::nullopt, type, ownerId, 0, 1, 1, 0));
    }

    // Which slot renderers show, in order: "1" shown, "0" hidden.
    std::string Showing() const {
        std::string shown;
        // Reads each renderer's own active flag, so switching off a parent would not change the
        // result.
        for (const auto* renderer : slotRenderers) shown += renderer->gameObject()->activeSelf() ? '1' : '0';
        return shown;
    }

    // Declared first, so it exists before the constructor creates scene objects and is destroyed
    // after the other members.
    engine::TestHost host;
    std::shared_ptr<EquipmentDatabaseSO> database = std::make_shared<EquipmentDatabaseSO>();
    std::shared_ptr<EquipmentVisualConfigSO> config = std::make_shared<EquipmentVisualConfigSO>();
    std::shared_ptr<const engine::Mesh> helmet = std::make_shared<const engine::Mesh>(
        "Helmet", std::vector<std::string>{"Head"}, engine::Bounds({0, 0.2f, 0}, {1, 1, 1}));
    // Uses Spine, which both skeletons have, and Cape, which only the source rig has. The trim
    // below hangs on Cape alone.
    std::shared_ptr<const engine::Mesh> cape = std::make_shared<const engine::Mesh>(
        "Cape", std::vector<std::string>{"Spine", "Cape"}, engine::Bounds());
    std::shared_ptr<const engine::Mesh> capeTrim =
        std::make_shared<const engine::Mesh>("CapeTrim", std::vector<std::string>{"Cape"}, engine::Bounds());
    std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Skin", "");
    std::shared_ptr<engine::Material> outfit = std::make_shared<engine::Material>("Outfit", "");

    // Plain pointers to scene objects, which the fixture does not own. A test that destroys one,
    // as some do with the resolver, must set it again before using it.
    PlayerControl* hero = nullptr;
    EquipmentVisualResolver* resolver = nullptr;
    engine::Transform* heroVisual = nullptr;
    engine::Transform* heroSpine = nullptr;
    engine::Transform* heroHead = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    EnvironmentHeroEquipment* equipment = nullptr;
    engine::Transform* rig = nullptr;
    // Head0, Body0, Body1, Body2.
    std::vector<engine::SkinnedMeshRenderer*> slotRenderers;
};

}  // namespace game::testing
