#include <gtest/gtest.h>

#include <limits>

#include "config/economy/card_pack_so.h"
#include "data/economy/economy_fixture.h"
#include "equipment/equipment_service.h"
#include "offers/passes/card_pass_service.h"
#include "ui/layers/layer_manager.h"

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
    EXPECT_EQ(UIPopupRewardLayer::Shown(), nullptr);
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
    ASSERT_NE(UIPopupRewardLayer::Shown(), nullptr);
    EXPECT_EQ(UIPopupRewardLayer::Shown()->RewardItems.size(), 2u);
    EXPECT_EQ(UIPopupRewardLayer::Shown()->RewardItemType, RewardItemType::BundlePack);
    EXPECT_TRUE(outcomes_.empty());
    UIPopupRewardLayer::Close();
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

TEST_F(RewardClaimTest, AClaimTakesFreeOwnerIdsUpwardsInOnePass) {
    auto& owned = *DataManager::PlayerData->EquipmentOwnedList;
    for (int64_t id : {3, 4, 6, 9}) owned.push_back(EquipmentItemSaveData{id, 2, RarityType::Rare, false, 0});
    DataManager::PlayerData->NextEquipmentOwnerId = 3;
    RewardList rewards{Reward(RewardType::Equipment, 3, 1),
                       Reward(RewardType::Equipment, 2, 2, RarityType::Epic)};
    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::Other, "shop");
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    ASSERT_EQ(owned.size(), 9u);
    std::vector<int64_t> ids;
    for (size_t i = 4; i < owned.size(); ++i) ids.push_back(owned[i]->OwnerId);
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 7, 8, 10, 11}));
    EXPECT_EQ(owned[8]->ItemId, 2);
    EXPECT_EQ(owned[8]->RarityType, RarityType::Epic);
    EXPECT_EQ(DataManager::PlayerData->NextEquipmentOwnerId, 12);
}

TEST_F(RewardClaimTest, AClaimBeyondTheBoundIsRefusedWithItsReason) {
    const int64_t bound = EquipmentService::MaxItemsPerGrant;
    struct Case {
        const char* name;
        RewardList rewards;
        bool granted;
    };
    const Case cases[] = {
        {"at the bound", {Reward(RewardType::Equipment, static_cast<int>(bound), 1)}, true},
        {"one item over", {Reward(RewardType::Equipment, static_cast<int>(bound + 1), 1)}, false},
        {"over in total",
         {Reward(RewardType::Equipment, static_cast<int>(bound / 2), 1),
          Reward(RewardType::Equipment, static_cast<int>(bound / 2 + 1), 2)},
         false},
        {"a hundred thousand", {Reward(RewardType::Equipment, 100'000, 1)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::PlayerData->EquipmentOwnedList->clear();
        outcomes_.clear();
        EXPECT_EQ(DataManager::CanClaimRewards(c.rewards), c.granted);
        DataManager::ClaimReward(c.rewards, Record(), "test", RewardItemType::Other, "shop");
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_EQ(outcomes_[0].Granted, c.granted);
        EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(),
                  c.granted ? static_cast<size_t>(bound) : 0u);
        if (!c.granted) {
            EXPECT_NE(outcomes_[0].Reason.find("at most " + std::to_string(bound) + " equipment items"),
                      std::string::npos)
                << outcomes_[0].Reason;
        }
    }
}

// The energy module adds the hearts at once and defers the energy-received notice until the claim is saved:
// each claim path runs the deferred notice at its own moment.
class DeferredClaimTest : public RewardClaimTest {
protected:
    DeferredClaimTest() {
        HeartSystem::OnEnergyReceivedAction = [this](int amount) {
            notices_.push_back("received " + std::to_string(amount));
        };
    }
    RewardClaimDone RecordInOrder() {
        return [this](const RewardClaimOutcome& outcome) {
            notices_.push_back(outcome.Granted ? "granted" : "refused");
        };
    }
    std::vector<std::string> notices_;
};

TEST_F(DeferredClaimTest, ThePopupClaimRunsTheDeferredNoticeWhenThePopupClosesBeforeItsCompletion) {
    engine::GameObject::Create("layers")->AddComponent<LayerManager>();
    host_.Step();
    DataManager::ClaimReward({Reward(RewardType::Energy, 3)}, RecordInOrder(), "test", RewardItemType::Other,
                             "shop");
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    ASSERT_NE(UIPopupRewardLayer::Shown(), nullptr);
    EXPECT_TRUE(notices_.empty()) << "nothing is told while the popup shows";
    UIPopupRewardLayer::Close();
    EXPECT_EQ(notices_, (std::vector<std::string>{"received 3", "granted"}));
}

TEST_F(DeferredClaimTest, TheSilentClaimReturnsTheActionsDeferredByItsModules) {
    engine::Action deferred =
        DataManager::OnClaimReward({Reward(RewardType::Energy, 3)}, "pass", "id", "shop");
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    ASSERT_FALSE(deferred.IsEmpty());
    EXPECT_TRUE(notices_.empty()) << "the caller runs them when it is ready";
    deferred();
    EXPECT_EQ(notices_, std::vector<std::string>{"received 3"});
}

TEST_F(DeferredClaimTest, TheTransactionAnswersWhatItGrantedOrWhyItRefused) {
    RewardTransactionResult granted = DataManager::TryClaimReward(
        {Reward(RewardType::Energy, 3), Reward(RewardType::Gem, 5)}, "test", "id", "shop");
    EXPECT_TRUE(granted.Granted);
    EXPECT_EQ(granted.Resolved.size(), 2u);
    EXPECT_TRUE(granted.Refusal.empty());
    ASSERT_FALSE(granted.Deferred.IsEmpty());
    EXPECT_TRUE(notices_.empty());
    granted.Deferred();
    EXPECT_EQ(notices_, std::vector<std::string>{"received 3"});

    RewardTransactionResult refused =
        DataManager::TryClaimReward({Reward(RewardType::Gem, 5), nullptr}, "test", "id", "shop");
    EXPECT_FALSE(refused.Granted);
    EXPECT_TRUE(refused.Resolved.empty());
    EXPECT_TRUE(refused.Deferred.IsEmpty());
    EXPECT_EQ(refused.Refusal, "The reward list holds an absent item.");
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 5);
}

TEST_F(DeferredClaimTest, ASilentPassPurchaseRunsTheDeferredNoticeBeforeItAnswers) {
    auto cards = std::make_shared<CardPackSO>();
    auto card = std::make_shared<EnergyCardSO>();
    card->cardType = CardType::EnergyChallengeCard;
    card->category = IAPCategory::DeluxeStarterPack;
    cards->CardList.push_back(card);
    ConfigHolder::Instance()->CardPackSO = cards;
    ASSERT_TRUE(CardPassService::IsSilentRewardPurchase(IAPCategory::DeluxeStarterPack));
    IAPProduct pass;
    pass.Category = IAPCategory::DeluxeStarterPack;
    pass.ProductID = "com.brackwell.ostiv.energypass.1";
    pass.Rewards = {Reward(RewardType::Energy, 5)};

    DataManager::OnBuyPurchaseSuccess(StoreProduct{StoreProduct::Definition{pass.ProductID}}, &pass,
                                      "receipt", "tx-pass", RecordInOrder(), "shop");
    EXPECT_EQ(UIPopupRewardLayer::Shown(), nullptr);
    EXPECT_EQ(notices_, (std::vector<std::string>{"received 5", "granted"}));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 5);
}

}  // namespace
}  // namespace game
