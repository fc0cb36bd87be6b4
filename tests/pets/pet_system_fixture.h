/*
 * Gives pet system tests a running engine host, a configuration holder and an initialized player
 * record, with helpers to arrange pets, balances and time. The constructor fills the catalogue and
 * the record before PetSystem::InitializeIfNeeded binds them, and the destructor empties the
 * static PlayerData while the host still exists.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/save_test_support.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "pets/pet_system.h"
#include "pets/pet_test_catalogue.h"

namespace game::testing {

// A loaded record bound to the pet system and a valid pet catalogue (pets 1 to 6, slot 2 held by the pet
// card) in the configuration holder.
class PetSystemTest : public ::testing::Test {
protected:
    PetSystemTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->PetDatabase = std::make_shared<PetDatabaseSO>(ValidPetCatalogue());
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = "2026-01-01 00:00:00";
        PetSystem::InitializeIfNeeded();
    }
    ~PetSystemTest() override { DataManager::PlayerData.reset(); }

    static PetSaveData& State() { return *PetSystem::State(); }
    static PetDatabaseSO& Catalogue() { return *PetSystem::Database(); }

    // Overwrites a pet that already has a record: Own(1) alone puts it back to level 1 with 0
    // shards.
    static void Own(int32_t id, int32_t level = 1, int32_t shards = 0) {
        PetProgressData& pet = PetSystem::GetOrCreate(id);
        pet.Owned = true;
        pet.Level = level;
        pet.Shards = shards;
    }
    static void SetBalance(ResourceTypes type, int32_t amount) {
        GameResources& wallet = *DataManager::PlayerData->GameResources;
        // The wallet takes a change, not a total: going from 250 to 100 passes -150. Widening
        // first keeps the subtraction from overflowing.
        wallet.ChangeResource(type, static_cast<int64_t>(amount) - wallet.GetResource(type));
    }
    static int32_t Balance(ResourceTypes type) {
        return DataManager::PlayerData->GameResources->GetResource(type);
    }

    // Runs a command to its end, saves included.
    PetCommandResult Run(engine::Task<PetCommandResult> command) {
        Finished<PetCommandResult> done = RunToEnd(host_, std::move(command));
        // A command that never finished has no value, so the test gets a failed result to compare.
        return done.value.value_or(
            PetCommandResult::Fail(PetFailure::SaveFailed, "the command did not finish"));
    }

    void SetUtcNow(engine::DateTime utc) { host_.clock().Set(utc.ToTimePoint()); }

    engine::TestHost host_;
    ConfigHolder* holder_ = nullptr;
};

}  // namespace game::testing
