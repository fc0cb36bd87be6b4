/*
 * Loads the shipped content folders into a template library, instantiates the arena from it and
 * checks that the links, equipment visuals, labels and map fogs work on the real data. The tests
 * share one order: register the component types, move them into the library, load the templates,
 * instantiate, then step the host before reading results. Most failures here therefore point at
 * content as well as code. The last test uses a small inline document instead, to show how
 * misspelt fields are refused while the rest of the document still loads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/equipment_content_loading.h"
#include "config/builtin/config_json.h"
#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/equipment_set_type.h"
#include "config/map_database.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/render/volume.h"
#include "engine/scene/camera.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "hero/hero_templates.h"
#include "hero/player_control.h"
#include "run/environment_control.h"
#include "run/equipment/environment_hero_equipment.h"
#include "run/equipment/equipment_visual_resolver.h"
#include "run/gameplay_manager.h"
#include "run/visuals/radial_fog_volume.h"
#include "support/equipment_loadout.h"

namespace game {
namespace {

TEST(ArenaTemplateTest, TheContentArenaHasEveryPartAndItsSpawnPointsLieInsideItsBounds) {
    engine::TestHost host;
    engine::ComponentTypes types;
    // The types must be registered before the library takes them over; after the move the local
    // object is no longer usable.
    EnvironmentControl::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    const engine::TemplateLibrary::LoadReport report =
        library.LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates");
    // The message after the assertion is evaluated only on failure, so front() is not called on an
    // empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();

    engine::GameObject* object =
        library.Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    ASSERT_NE(arena, nullptr);
    host.Step();

    ASSERT_TRUE(arena->mapContainer && arena->playerSpawnPoint && arena->playerAttackRange);
    EXPECT_TRUE(arena->mapContainer->IsChildOf(object->transform())) << "links point into the copy";
    EXPECT_EQ(arena->petSlots.size(), static_cast<size_t>(EnvironmentControl::kPetSlotCount));
    EXPECT_GT(arena->AttackRangeVisualRadius(), 0.0f);
    for (PlayerStatusEffectType type :
         {PlayerStatusEffectType::Frozen, PlayerStatusEffectType::Bleeding, PlayerStatusEffectType::Wilted,
          PlayerStatusEffectType::Poison, PlayerStatusEffectType::Burning}) {
        // The lookup gives null for an effect whose link is not set, so this proves the template's
        // link for the type.
        EXPECT_NE(arena->GetPlayerStatusEffectVfx(type), nullptr) << static_cast<int>(type);
    }

    engine::Bounds bounds;
    // Returns false while the arena has its combat bounds switched off, so this also requires the
    // content to switch them on.
    ASSERT_TRUE(arena->TryGetCombatBounds(bounds));
    ASSERT_FALSE(arena->enemySpawnPoints.empty());
    for (const auto& point : arena->enemySpawnPoints) {
        // At run time a missing point is skipped without notice, which would hide a broken link;
        // here it fails.
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->transform()->IsChildOf(object->transform()));
        EXPECT_TRUE(bounds.Contains(point->transform()->position())) << point->gameObject()->name();
    }
    EXPECT_TRUE(bounds.Contains(arena->playerSpawnPoint->position()));
}

// Every shipped hero wears every catalogue item on his model: each renderer of the item's slot shows a mesh
// of the item's set, bound to bones of the hero's own skeleton; body armour scales his body.
TEST(ArenaTemplateTest, TheContentArenaDressesEveryShippedHeroInEveryCatalogueItem) {
    engine::TestHost host;
    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    auto arenaTemplates = std::make_shared<engine::TemplateLibrary>(std::move(types));
    ASSERT_TRUE(arenaTemplates->LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates").errors.empty());
    const std::shared_ptr<engine::TemplateLibrary> heroTemplates =
        HeroTemplates::Load(OSTIV_CONTENT_DIR "/HeroTemplates");
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    // Item meshes are found by name in the arena library, so the arena folder has to be loaded
    // before the equipment.
    LoadEquipmentContent(*holder, OSTIV_CONTENT_DIR,
                         [&arenaTemplates](std::string_view name) { return arenaTemplates->FindMesh(name); });
    ASSERT_NE(holder->EquipmentDatabase, nullptr);
    ASSERT_NE(holder->EquipmentVisualConfig, nullptr);
    // This is static state: the loop below rewrites its loadout for each item, and the last line
    // of the test resets it so that later tests do not inherit it.
    DataManager::PlayerData.emplace();
    engine::GameObject* object =
        arenaTemplates->Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    ASSERT_TRUE(arena != nullptr && arena->heroEquipment);
    EnvironmentHeroEquipment& equipment = *arena->heroEquipment.Get();
    host.Step();

    for (const std::string& name : heroTemplates->TemplateNames()) {
        SCOPED_TRACE(name);
        PlayerControl* hero = arena->SpawnPlayer(heroTemplates->Find(name));
        ASSERT_TRUE(hero != nullptr && hero->equipmentVisualResolver && hero->visual);
        EquipmentVisualResolver& resolver = *hero->equipmentVisualResolver.Get();
        ASSERT_EQ(equipment.BoundResolver(), &resolver) << "the spawned hero is bound";
        resolver.SetPlayerContext(hero);
        ASSERT_TRUE(resolver.ScaleMaterial().IsHeld()) << "a body whose second material scales";
        for (const auto& item : holder->EquipmentDatabase->EquipmentConfigs()) {
            SCOPED_TRACE(item->Id);
            PlayerData& player = *DataManager::PlayerData;
            // Each item starts from an empty loadout, so that nothing worn for the previous item
            // can satisfy the checks.
            testing::ClearEquipmentLoadout(player);
            // The owner id ties the two lists together: the owned entry gets id 1, and the slot
            // indexed by the item's type then refers to that same id.
            player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = 1, .ItemId = item->Id});
            (*player.EquippedEquipmentSlotList)[static_cast<size_t>(item->EquipmentType)]->OwnerId = 1;
            // The lists were edited directly, so the commit event is raised by hand to announce
            // the change. No frame is stepped before the checks, so the visuals must follow within
            // this call.
            EquipmentMutationDispatcher::Committed.Invoke(
                EquipmentMutationResult::Success(std::nullopt, item->EquipmentType, 1, 0, 1, 1, 0));
            // Any set other than the first two falls through to the last prefix, so a new set type
            // needs a branch of its own here.
            const char* setName = item->SetType == EquipmentSetType::Undying       ? "Undying_"
                                  : item->SetType == EquipmentSetType::BloodReaper ? "BloodReaper_"
                                                                                   : "Fortune_";
            // Counts the renderers of the item's slot; without it, an item whose type has no
            // renderers would pass with nothing checked.
            int shown = 0;
            for (const EnvironmentHeroEquipment::SourceSlot& slot : equipment.slots) {
                for (const auto& renderer : slot.Renderers) {
                    ASSERT_TRUE(renderer);
                    const bool wanted = slot.EquipmentType == item->EquipmentType;
                    ASSERT_EQ(renderer->gameObject()->activeSelf(), wanted) << renderer->gameObject()->name();
                    if (!wanted) continue;
                    ++shown;
                    ASSERT_NE(renderer->sharedMesh(), nullptr);
                    // Searching backwards from position 0 can match only at the start, so a result
                    // of 0 means the mesh name begins with the set's prefix; otherwise the result
                    // is npos.
                    EXPECT_EQ(renderer->sharedMesh()->name().rfind(setName, 0), 0u)
                        << renderer->sharedMesh()->name();
                    ASSERT_NE(renderer->rootBone.Get(), nullptr);
                    // The bone must hang under this hero's visual; one left from the arena or an
                    // earlier hero would move the mesh with the wrong skeleton.
                    EXPECT_TRUE(renderer->rootBone->IsChildOf(hero->visual.Get()));
                }
            }
            EXPECT_GT(shown, 0);
            // Index 1 is the second material. Body armour gives 1.4 and other items 1.0, so an
            // item that follows body armour must also bring the scale back down.
            EXPECT_FLOAT_EQ(hero->characterRenderer->sharedMaterials()[1]->GetFloat("_ObjectScale"),
                            item->EquipmentType == EquipmentType::BodyArmor ? 1.4f : 1.0f);
        }
        // Destroyed at once because the loop steps no frame, and a deferred destruction would
        // leave this hero in place when the next one spawns.
        engine::DestroyImmediate(hero->gameObject());
    }
    DataManager::PlayerData.reset();
}

TEST(ArenaTemplateTest, TheContentArenasFloatingLabelsTurnWithTheCamera) {
    engine::TestHost host;
    auto* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    // Turned in both pitch and yaw, so a label still at its identity rotation cannot match by
    // chance.
    camera->transform()->SetRotation(engine::VectorMath::Euler(40.0f, 25.0f, 0.0f));
    engine::Camera::SetMain(camera);
    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    engine::TemplateLibrary library(std::move(types));
    ASSERT_TRUE(library.LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates").errors.empty());
    engine::GameObject* object =
        library.Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    ASSERT_NE(arena, nullptr);
    host.Step();
    // Shown labels are active: show every slot, then let the run's frame turn them.
    std::vector<engine::Transform*> slots;
    for (const ItemCollectedRuntime& slot : arena->ItemCollectedRuntimes())
        slots.push_back(slot.Transform.Get());
    for (const ItemCollectedRuntime& slot : arena->HeroHealingRuntimes())
        slots.push_back(slot.Transform.Get());
    // The total of both lists; an empty list would otherwise leave its labels unchecked.
    ASSERT_EQ(slots.size(), 7u);
    for (engine::Transform* slot : slots) slot->gameObject()->SetActive(true);
    // No gameplay manager exists in this test, so its update event is raised directly with one
    // frame's time.
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    const engine::Vector3 view = camera->transform()->rotation() * engine::VectorMath::Forward;
    for (const engine::Transform* slot : slots) {
        const engine::Vector3 facing = slot->rotation() * engine::VectorMath::Forward;
        // Labels take the camera's view direction instead of pointing at its position. Both
        // vectors have unit length, so their difference is near zero only when the directions
        // agree.
        EXPECT_NEAR(glm::length(facing - view), 0.0f, 1e-4f) << slot->gameObject()->name();
    }
}

// Every map the stages name is a template of its own with a fog that shows; only the shown map's fog is
// live, so a camera's stack follows the map.
TEST(ArenaTemplateTest, EveryContentMapBringsItsOwnFogAndTakesItAwayWhenReplaced) {
    engine::TestHost host;
    std::ifstream file(OSTIV_CONTENT_DIR "/MapDatabase.json");
    auto maps = std::make_shared<MapDatabaseSO>(MapDatabaseFromJson(nlohmann::json::parse(file)));
    // A set, because stages can share a map; the default is added by hand as no stage entry has to
    // name it.
    std::set<std::string> names{maps->_defaultMapTemplate->Name};
    for (const auto& entry : maps->_stageMaps) {
        if (entry && entry->MapTemplate) names.insert(entry->MapTemplate->Name);
    }
    // With a single map the loop would never replace one, and the checks on the old fog would
    // prove nothing.
    ASSERT_GE(names.size(), 2u);

    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    auto library = std::make_shared<engine::TemplateLibrary>(std::move(types));
    ASSERT_TRUE(library->LoadFolder(OSTIV_CONTENT_DIR "/ArenaTemplates").errors.empty());
    engine::GameObject* object =
        library->Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation());
    ASSERT_NE(object, nullptr);
    auto* arena = object->GetComponent<EnvironmentControl>();
    arena->mapTemplates = library;
    host.Step();

    // Kept for comparing addresses only; the map that owned it is gone by then, so it must not be
    // dereferenced.
    const RadialFogVolume* previous = nullptr;
    for (const std::string& name : names) {
        arena->ShowMapPrefab(std::make_shared<MapTemplate>(MapTemplate{name}));
        host.Step();  // the replaced map ends with the frame
        ASSERT_NE(arena->MapInstance(), nullptr) << name;
        EXPECT_EQ(arena->MapInstance()->name(), name);
        // A fog left over from the replaced map would make this 2.
        ASSERT_EQ(engine::Volume::live().size(), 1u) << name;
        const auto* fog = engine::Volume::live().front()->Get<RadialFogVolume>();
        ASSERT_NE(fog, nullptr) << name;
        EXPECT_TRUE(fog->IsActive()) << name;
        EXPECT_NE(fog, previous) << name << " has a fog of its own";
        EXPECT_TRUE(
            engine::Volume::live().front()->transform()->IsChildOf(arena->MapInstance()->transform()));
        previous = fog;
    }
}

TEST(ArenaTemplateTest, AMapWithoutATemplateShowsEmptyAndAVolumeWithAMisspeltFieldIsRefused) {
    engine::TestHost host;
    engine::ComponentTypes types;
    EnvironmentControl::RegisterComponentTypes(types);
    auto library = std::make_shared<engine::TemplateLibrary>(std::move(types));
    // The arena entry is valid, one map misspells a field inside its fog and the other a field of
    // the volume itself. Each bad map is refused with one error of its own, which gives the 2
    // below.
    const auto report = library->Load(nlohmann::json::parse(R"({"templates": [
        {"name": "Arena", "components": [{"type": "EnvironmentControl", "fields": {"mapContainer": "Maps"}}],
         "children": [{"name": "Maps"}]},
        {"name": "Map_Typo", "components": [{"type": "Volume", "fields": {"RadialFogVolume": {"densty": 1}}}]},
        {"name": "Map_Loud", "components": [{"type": "Volume", "fields": {"prority": 1}}]}]})"),
                                      "maps");
    EXPECT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(library->Find("Map_Typo"), nullptr);
    EXPECT_EQ(library->Find("Map_Loud"), nullptr);

    auto* arena = library->Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation())
                      ->GetComponent<EnvironmentControl>();
    arena->mapTemplates = library;
    host.Step();
    // The name has no template, since loading refused it. The arena still shows an object of that
    // name, but one without a volume.
    arena->ShowMapPrefab(std::make_shared<MapTemplate>(MapTemplate{"Map_Typo"}));
    ASSERT_NE(arena->MapInstance(), nullptr);
    EXPECT_EQ(arena->MapInstance()->name(), "Map_Typo");
    EXPECT_TRUE(engine::Volume::live().empty());
}

}  // namespace
}  // namespace game
