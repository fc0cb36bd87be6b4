#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemy_test_rig.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "pets/combat/base_pet.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/combat/pet_templates.h"
#include "pets/pet_system.h"
#include "pets/pet_test_catalogue.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game::testing {

// A run in Loop with the shipped pet templates: a valid catalogue whose three slots are free, a new record
// owning pets 1 to 3, an arena with three pet slots beside a hero at the origin, and enemies that stand
// where they are put (no registry moves them). Each Frame is one host step of 0.05 s: the run loop raises
// the pets' tick, then the animators fire the shots.
class PetArenaTest : public ::testing::Test {
protected:
    PetArenaTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        catalogue = std::make_shared<PetDatabaseSO>(ValidPetCatalogue());
        for (auto& slot : *catalogue->Slots) slot->UnlockType = PetSlotUnlockType::Free;
        holder->PetDatabase = catalogue;
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = "2026-01-01 00:00:00";
        PetSystem::InitializeIfNeeded();
        PetTemplates::Install(PetTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "PetTemplates"));

        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        engine::GameObject* arenaObject = engine::GameObject::Create("arena");
        arena = arenaObject->AddComponent<EnvironmentControl>();
        for (int slot = 0; slot < 3; ++slot) {
            engine::GameObject* place = engine::GameObject::Create("PetSlot_" + std::to_string(slot + 1));
            place->transform()->SetParent(arenaObject->transform(), false);
            place->transform()->SetPosition({-1.0f + static_cast<float>(slot), 0.0f, -1.0f});
            arena->petSlots.emplace_back(place->transform());
        }
        gameplay->environmentControl = arena;
        hero = engine::GameObject::Create("hero")->AddComponent<PlayerControl>();
    }
    ~PetArenaTest() override {
        PetCombatRuntime::EndRun();
        PetCombatRuntime::Templates.reset();
        EnvironmentControl::PetActors = {};
        DataManager::PlayerData.reset();
    }

    static void Equip(int slot, int32_t id, int32_t level = 1) {
        PetProgressData& pet = PetSystem::GetOrCreate(id);
        pet.Owned = true;
        pet.Level = level;
        PetSaveData& state = *PetSystem::State();
        if (!state.EquippedPetIds) state.EquippedPetIds.emplace();
        state.EquippedPetIds->resize(3, 0);
        (*state.EquippedPetIds)[static_cast<size_t>(slot)] = id;
    }

    // Into Loop, the pets captured, their actors made and bound to the hero.
    void StartRun() {
        gameplay->SetRunMode(std::make_unique<RecordingRunMode>(&log));
        gameplay->ChangeState(GameplayState::Ready);
        ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
        PetCombatRuntime::CaptureRun();
        arena->SyncPetActors();
        PetCombatRuntime::StartForPlayer(hero);
    }

    BasicEnemy* Enemy(engine::Vector3 position, float health = 100) {
        configs.push_back(std::make_unique<EnemyConfigs>(EnemyRig::Config(health)));
        BasicEnemy* enemy = rig.Spawn(*configs.back());
        enemy->transform()->SetPosition(position);
        return enemy;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) rig.host.Step();
    }

    BasePet* Actor(int slot) const {
        engine::GameObject* object = arena->GetPetActor(slot);
        return object != nullptr ? object->GetComponent<BasePet>() : nullptr;
    }
    static const PetCombatRuntime::RunPet& Pet(size_t index) { return PetCombatRuntime::RunPets()[index]; }

    EnemyRig rig;
    std::vector<std::unique_ptr<EnemyConfigs>> configs;
    std::vector<std::string> log;
    ConfigHolder* holder = nullptr;
    std::shared_ptr<PetDatabaseSO> catalogue;
    GameplayManager* gameplay = nullptr;
    EnvironmentControl* arena = nullptr;
    PlayerControl* hero = nullptr;
};

}  // namespace game::testing
