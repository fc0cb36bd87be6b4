/*
 * Checks that the factory supplies MysteryShardGrantLogic for its reward type, and that a grant it
 * cannot resolve adds no pet and queues no deferred action.
 */
#include "data/mystery_shard_grant_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/data_manager.h"
#include "data/reward_grant_context.h"
#include "data/reward_grant_factory.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(MysteryShardGrantLogicTest, IsTheMysteryShardModuleAndGrantsNothingItCannotResolve) {
    engine::TestHost host;
    EXPECT_NE(std::dynamic_pointer_cast<MysteryShardGrantLogic>(
                  RewardGrantFactory::GetModule(RewardType::MysteryShard)),
              nullptr);

    DataManager::PlayerData.emplace();
    // Starts without pet data, so a pet found below can only come from the grant.
    DataManager::PlayerData->PetData.reset();
    RewardGrantContext context("test", "", "", 0);
    MysteryShardGrantLogic().Grant(RewardItem{RewardType::MysteryShard, 0, 3, RarityType::Common}, context);
    const auto& pets = DataManager::PlayerData->PetData;
    // Absent data, an absent list and an empty list all count as nothing granted.
    EXPECT_TRUE(!pets || !pets->Pets || pets->Pets->empty()) << "no shard of any pet was granted";
    EXPECT_TRUE(context.DeferredActions().IsEmpty());
}

}  // namespace
}  // namespace game
