#include <gtest/gtest.h>

#include <limits>

#include "data/economy/economy_fixture.h"
#include "equipment/equipment_service.h"
#include "ui/layer_manager.h"

namespace game {
namespace {

using testing::Reward;

constexpr int64_t kLargestOwnerId = std::numeric_limits<int64_t>::max();

class RewardClaimTest : public testing::EconomyTest {
protected:
    RewardClaimTest() { HolderWithEquipment({1, 2}); }

    // Leaves exactly `room` owner ids free for new equipment.
    void LeaveRoomFor(int64_t room) {
        DataManager::PlayerData->NextEquipmentOwnerId = kLargestOwnerId - room + 1;
    }

    std::vector<RewardClaimOutcome> outcomes_;
    RewardClaimDone Record() {
        return [this](const RewardClaimOutcome& outcome) { outcomes_.push_back(outcome); };
    }
};

TEST_F(RewardClaimTest, ABatchBiggerThanTheRoomIsRefusedWithNothingAdded) {
    LeaveRoomFor(4);
    RewardList rewards{Reward(RewardType::Equipment, 3, 1), Reward(RewardType::Equipment, 2, 2),
                       Reward(RewardType::Gold, 100)};
    EXPECT_FALSE(DataManager::CanClaimRewards(rewards));

    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::Other, "shop");

    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].Granted);
    EXPECT_NE(outcomes_[0].Reason.find("21"), std::string::npos) << outcomes_[0].Reason;
    EXPECT_TRUE(DataManager::PlayerData->EquipmentOwnedList->empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
    EXPECT_EQ(PopupRewardLayer::Shown(), nullptr);
}

TEST_F(RewardClaimTest, ARefusalPartWayRestoresTheListAndTheOwnerIdCounter) {
    DataManager::PlayerData->EquipmentOwnedList->push_back(
        EquipmentItemSaveData{5, 1, RarityType::Rare, false, 0});
    DataManager::PlayerData->NextEquipmentOwnerId = 6;
    const PlayerData before = *DataManager::PlayerData;
    EquipmentService service(ConfigHolder::Instance()->EquipmentDatabase);
    // The second id is not in the catalogue, so the third grant is refused.
    RewardList rewards{Reward(RewardType::Equipment, 2, 1), Reward(RewardType::Equipment, 1, 99)};

    EXPECT_FALSE(DataManager::TryCommitEquipmentRewards(rewards, &service));
    EXPECT_EQ(*DataManager::PlayerData, before);
}

TEST_F(RewardClaimTest, AGrantedClaimAddsEverythingSavesAndFinishesWhenThePopupCloses) {
    engine::GameObject::Create("layers")->AddComponent<LayerManager>();
    host_.Step();
    RewardList rewards{Reward(RewardType::Equipment, 2, 1, RarityType::Epic), Reward(RewardType::Gem, 30),
                       nullptr};

    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::BundlePack, "shop");

    EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 2u);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 30);
    ASSERT_NE(PopupRewardLayer::Shown(), nullptr);
    EXPECT_EQ(PopupRewardLayer::Shown()->RewardItems.size(), 2u);
    EXPECT_EQ(PopupRewardLayer::Shown()->RewardItemType, RewardItemType::BundlePack);
    EXPECT_TRUE(outcomes_.empty());
    PopupRewardLayer::Close();
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EquipmentOwnedList->size(), 2u);
}

TEST_F(RewardClaimTest, EveryEarlyEndCallsTheCompletionOnce) {
    DataManager::ClaimReward({}, Record(), "test", RewardItemType::Other, "shop");
    DataManager::ClaimReward({Reward(RewardType::Chest, 2, 7)}, Record(), "test", RewardItemType::Other,
                             "shop");
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_TRUE(outcomes_[0].Granted);
    EXPECT_FALSE(outcomes_[1].Granted);
}

TEST_F(RewardClaimTest, AShardClaimWaitsForPetsAndIsDroppedForAnotherRecord) {
    PetSystem::IsMutating = true;
    RewardList shards{Reward(RewardType::Shard, 3, 8), Reward(RewardType::Gold, 10)};
    DataManager::ClaimReward(shards, Record(), "test", RewardItemType::Other, "pets");
    shards[1]->Quantity = 999;  // the held claim keeps its own copy
    host_.Step(3);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
    PetSystem::IsMutating = false;
    host_.Step(2);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 10);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);

    PetSystem::IsMutating = true;
    DataManager::ClaimReward(shards, Record(), "test", RewardItemType::Other, "pets");
    DataManager::PlayerData->CreateTimeString = "2026-02-02 00:00:00";  // another account's record
    host_.Step(3);
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_FALSE(outcomes_[1].Granted);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 10);
}

TEST_F(RewardClaimTest, TheSilentClaimReturnsTheActionsDeferredByItsModules) {
    engine::Action deferred =
        DataManager::OnClaimReward({Reward(RewardType::Energy, 3)}, "pass", "id", "shop");
    EXPECT_TRUE(deferred.IsEmpty());
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
}

}  // namespace
}  // namespace game
