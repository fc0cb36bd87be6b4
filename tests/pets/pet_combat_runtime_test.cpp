/*
 * Checks the two separate jobs of the combat runtime: noting which pets a run starts with, and
 * counting combat time from a frame event between StartForPlayer and EndRun. The runtime is
 * static, so what one call leaves behind is seen by the next.
 */
#include "pets/pet_combat_runtime.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/test_host.h"

namespace game {
namespace {

class PetCombatRuntimeTest : public ::testing::Test {
protected:
    PetCombatRuntimeTest() { DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc(); }
    ~PetCombatRuntimeTest() override { DataManager::PlayerData.reset(); }

    engine::TestHost host;
    MulticastDelegate<float> combatFrame;
};

TEST_F(PetCombatRuntimeTest, CaptureRunTakesThePetsOfTheThreeSlots) {
    // The 0 is an empty slot and is skipped; the 9 sits in a fourth entry, beyond the three slots,
    // and is ignored.
    DataManager::PlayerData->PetData->EquippedPetIds = std::vector<int32_t>{4, 0, 7, 9};
    PetCombatRuntime::CaptureRun();
    EXPECT_EQ(PetCombatRuntime::CapturedPetIds(), (std::vector<int>{4, 7}));
    // Without a player record the capture must replace the earlier {4, 7} with an empty list, not
    // keep it.
    DataManager::PlayerData.reset();
    PetCombatRuntime::CaptureRun();
    EXPECT_TRUE(PetCombatRuntime::CapturedPetIds().empty());
}

TEST_F(PetCombatRuntimeTest, PetsFightWithEachCombatFrameUntilTheRunEnds) {
    engine::GameObject* hero = engine::GameObject::Create("hero");
    PetCombatRuntime::StartForPlayer(hero, combatFrame);
    PetCombatRuntime::StartForPlayer(hero, combatFrame);  // a second start does not tick twice
    combatFrame(0.5f);
    combatFrame(0.25f);
    EXPECT_TRUE(PetCombatRuntime::IsRunning());
    EXPECT_EQ(PetCombatRuntime::Hero(), hero);
    EXPECT_FLOAT_EQ(PetCombatRuntime::CombatSeconds(), 0.75f);

    // EndRun drops the listener and the hero but keeps the time, so the 1.0 sent afterwards is not
    // added to 0.5 + 0.25.
    PetCombatRuntime::EndRun();
    combatFrame(1.0f);
    EXPECT_FALSE(PetCombatRuntime::IsRunning());
    EXPECT_FALSE(combatFrame.HasListeners());
    EXPECT_EQ(PetCombatRuntime::Hero(), nullptr);
    EXPECT_FLOAT_EQ(PetCombatRuntime::CombatSeconds(), 0.75f);
    PetCombatRuntime::EndRun();
}

}  // namespace
}  // namespace game
