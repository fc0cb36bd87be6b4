/*
 * Equips pets from the catalogue, gives them places in an arena and binds them to the hero of an
 * ordinary arena scene. Much of the setup lives in static state, such as the player data, pet
 * templates and combat runtime, so the destructor clears it and two of these scenes should not
 * overlap.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arena_scene.h"
#include "config/pet_catalogue_records.h"
#include "config/pet_database_loading.h"
#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/combat/pet_templates.h"
#include "pets/pet_system.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

// The arena frame's scene with the shipped pet catalogue and templates: `petCount` pets (0 to 3) equipped in
// their three slots, fighting beside the hero.
namespace bench {

class PetArenaScene {
public:
    // beforeBind runs once the scene stands, just before the pets are bound to the hero.
    PetArenaScene(int enemyCount, int petCount, const std::function<void()>& beforeBind)
        : arena_(enemyCount) {
        const std::filesystem::path content = OSTIV_CONTENT_DIR;
        game::ConfigHolder* holder = game::ConfigHolder::Instance().Get();
        // Failure here or below is not reported: the constructor returns before beforeBind runs or
        // pets are bound, so callers compare FightingPets() with the count they asked for.
        if (holder == nullptr) return;
        holder->PetDatabase = game::LoadPetDatabase(content, nullptr);
        if (!holder->PetDatabase) return;
        for (auto& slot : *holder->PetDatabase->Slots) slot->UnlockType = game::PetSlotUnlockType::Free;
        game::DataManager::PlayerData.emplace();
        game::DataManager::PlayerData->CreateTimeString = "2027-01-01 00:00:00";
        game::PetSystem::InitializeIfNeeded();
        for (int slot = 0; slot < petCount; ++slot) {
            // Slot i takes the catalogue's pet i, so petCount must not exceed the number of pets
            // or slots.
            const int32_t id = holder->PetDatabase->Pets[static_cast<size_t>(slot)]->Id;
            game::PetProgressData& pet = game::PetSystem::GetOrCreate(id);
            pet.Owned = true;
            pet.Level = 10;
            (*game::PetSystem::State()->EquippedPetIds)[static_cast<size_t>(slot)] = id;
        }
        game::PetTemplates::Install(game::PetTemplates::Load(content / "PetTemplates"));
        engine::GameObject* arenaObject = engine::GameObject::Create("arena");
        auto* arena = arenaObject->AddComponent<game::EnvironmentControl>();
        for (int slot = 0; slot < game::EnvironmentControl::kPetSlotCount; ++slot) {
            engine::GameObject* place = engine::GameObject::Create("PetSlot_" + std::to_string(slot + 1));
            place->transform()->SetParent(arenaObject->transform(), false);
            // Places the slots at x -1.5, 0 and 1.5 for indices 0, 1 and 2.
            place->transform()->SetPosition({-1.5f + 1.5f * static_cast<float>(slot), 0.0f, -1.5f});
            arena->petSlots.emplace_back(place->transform());
        }
        const engine::Ref<game::GameplayManager>& gameplay = game::GameplayManager::Instance();
        gameplay->environmentControl = arena;
        game::PetCombatRuntime::CaptureRun();
        arena->SyncPetActors();
        // Called this late so that a handler it adds to the update event is registered ahead of
        // those the pets add when bound.
        if (beforeBind) beforeBind();
        game::PetCombatRuntime::StartForPlayer(arena_.Hero());
    }
    // Ends the run first, while the arena member and its hero still exist, since members are
    // destroyed after this body.
    ~PetArenaScene() {
        game::PetCombatRuntime::EndRun();
        game::PetCombatRuntime::Templates.reset();
        game::EnvironmentControl::PetActors = {};
        game::DataManager::PlayerData.reset();
    }
    // A copy's destructor would end the run and clear the static state while the other scene still
    // used them.
    PetArenaScene(const PetArenaScene&) = delete;
    PetArenaScene& operator=(const PetArenaScene&) = delete;

    ArenaScene& Arena() { return arena_; }
    // Gives 0 when the runtime has not started, without reading its pet list.
    int FightingPets() const {
        return game::PetCombatRuntime::Started() ? static_cast<int>(game::PetCombatRuntime::RunPets().size())
                                                 : 0;
    }

private:
    ArenaScene arena_;
};

}  // namespace bench
