/*
 * Tests reward claims from the check up to the last callback: whether a list fits, that a refusal
 * adds nothing, and when the caller is told. Claims add their rewards first; with a layer manager
 * at hand the completion then waits for the reward popup to close, otherwise it can run inside the
 * call. Shard claims are held while pets are mutating. The second fixture records energy notices
 * and completions in one list, which makes the order of grant, save, popup and completion visible
 * on the popup, silent and pass-purchase paths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "config/challenge_card_so.h"
#include "config/economy/card_pack_so.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/log.h"
#include "equipment/equipment_service.h"
#include "offers/passes/card_pass_service.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"

namespace game {
namespace {

using testing::Reward;

constexpr int64_t kLargestOwnerId = std::numeric_limits<int64_t>::max();

class RewardClaimTest : public testing::EconomyTest {
protected:
    RewardClaimTest() {
        HolderWithEquipment({1, 2});
        InstallPetCatalogue();
    }

    // A layer manager whose reward popup is the game's, without views.
    void MakeLayers() {
        // The popup type is added without its views, which is enough for its data and its close
        // sequence. The catalogue is assigned before any frame runs, so the manager has its
        // templates from the first step on.
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::PopupRewardLayer, &AddLayerOfType);
        engine::GameObject::Create("layers")->AddComponent<LayerManager>()->layerReferenceSO = catalogue;
        host_.Step();
    }
    // The reward popup once its group shows, or null.
    UIPopupRewardLayer* ShownPopup() {
        host_.Step(3);
        auto* popup = dynamic_cast<UIPopupRewardLayer*>(
            LayerManager::Instance()->GetLayerBase(LayerType::PopupRewardLayer));
        return popup && popup->data() ? popup : nullptr;
    }
    // Closes the popup and steps until its close sequence has run the close action.
    bool ClosePopup(UIPopupRewardLayer& popup, const std::function<bool()>& finished) {
        popup.CloseLayer();
        return host_.StepUntil(finished, 120);
    }

    // Leaves exactly `room` owner ids free for new equipment.
    void LeaveRoomFor(int64_t room) {
        // With a room of 4 the counter stands at the largest id minus 3, which leaves four ids
        // counting both ends. The room must be at least 1, since 0 would step past the largest id.
        // It assumes that no owned item already holds one of these ids.
        DataManager::PlayerData->NextEquipmentOwnerId = kLargestOwnerId - room + 1;
    }

    std::vector<RewardClaimOutcome> outcomes_;
    RewardClaimDone Record() {
        return [this](const RewardClaimOutcome& outcome) { outcomes_.push_back(outcome); };
    }
};

TEST_F(RewardClaimTest, ABatchBiggerThanTheRoomIsRefusedWithNothingAdded) {
    LeaveRoomFor(4);
    // Each equipment reward would fit by itself, but 3 + 2 = 5 items need one id more than the
    // four left. The gold shows that rewards of another kind are held back as well.
    RewardList rewards{Reward(RewardType::Equipment, 3, 1), Reward(RewardType::Equipment, 2, 2),
                       Reward(RewardType::Gold, 100)};
    EXPECT_FALSE(DataManager::CanClaimRewards(rewards));

    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::Other, "shop");

    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].Granted);
    EXPECT_NE(outcomes_[0].Reason.find("21"), std::string::npos) << outcomes_[0].Reason;
    // Had items been added until the ids ran out, four would be in the list here.
    EXPECT_TRUE(DataManager::PlayerData->EquipmentOwnedList->empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
}

TEST_F(RewardClaimTest, ARefusalPartWayRestoresTheListAndTheOwnerIdCounter) {
    DataManager::PlayerData->EquipmentOwnedList->push_back(
        EquipmentItemSaveData{5, 1, RarityType::Rare, false, 0});
    DataManager::PlayerData->NextEquipmentOwnerId = 6;
    // The snapshot is taken after the item and the counter are set, so the comparison covers both.
    const PlayerData before = *DataManager::PlayerData;
    EquipmentService service(ConfigHolder::Instance()->EquipmentDatabase);
    // The second id is not in the catalogue, so the third grant is refused.
    RewardList rewards{Reward(RewardType::Equipment, 2, 1), Reward(RewardType::Equipment, 1, 99)};

    EXPECT_FALSE(DataManager::TryCommitEquipmentRewards(rewards, &service));
    // Two items are granted before the unknown id stops the batch; they have to leave the list
    // again, and the counter has to return to 6.
    EXPECT_EQ(*DataManager::PlayerData, before);
}

TEST_F(RewardClaimTest, AGrantedClaimAddsEverythingSavesAndFinishesWhenThePopupCloses) {
    MakeLayers();
    // The null entry is passed over here: the two real rewards are granted, and the popup lists
    // just those two.
    RewardList rewards{Reward(RewardType::Equipment, 2, 1, RarityType::Epic), Reward(RewardType::Gem, 30),
                       nullptr};

    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::BundlePack, "shop");

    // The rewards are in the record before the popup has appeared, so leaving it open delays the
    // completion but not the grant.
    EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 2u);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 30);
    UIPopupRewardLayer* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->data()->RewardItems.size(), 2u);
    EXPECT_EQ(popup->data()->RewardItemType, RewardItemType::BundlePack);
    // The popup is up but not closed, so the caller has not been told yet.
    EXPECT_TRUE(outcomes_.empty());
    ASSERT_TRUE(ClosePopup(*popup, [this] { return !outcomes_.empty(); }));
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EquipmentOwnedList->size(), 2u);
}

TEST_F(RewardClaimTest, AClaimWhosePopupHasNoScreenStillFinishes) {
    // Without templates the manager cannot build the popup. Nothing could ever be closed then, so
    // the claim has to finish by itself or the caller would wait forever.
    engine::GameObject::Create("layers")->AddComponent<LayerManager>();  // no templates
    host_.Step();
    // The capture starts before the claim so that the error falls within it.
    engine::LogCapture log;
    DataManager::ClaimReward({Reward(RewardType::Gem, 30)}, Record(), "test", RewardItemType::Other, "shop");
    host_.Step(3);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the reward popup has no screen"));
}

TEST_F(RewardClaimTest, EveryEarlyEndCallsTheCompletionOnce) {
    // An empty list counts as granted, since there is nothing that could fail. The chest reward is
    // refused. Both answer inside the call, without a step.
    DataManager::ClaimReward({}, Record(), "test", RewardItemType::Other, "shop");
    DataManager::ClaimReward({Reward(RewardType::Chest, 2, 7)}, Record(), "test", RewardItemType::Other,
                             "shop");
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_TRUE(outcomes_[0].Granted);
    EXPECT_FALSE(outcomes_[1].Granted);
}

TEST_F(RewardClaimTest, AShardClaimWaitsForPetsAndIsDroppedForAnotherRecord) {
    // While this flag is set, a claim with shards is held and nothing from its list is added, the
    // gold included.
    PetSystem::IsMutating = true;
    RewardList shards{Reward(RewardType::Shard, 3, 8), Reward(RewardType::Gold, 10)};
    DataManager::ClaimReward(shards, Record(), "test", RewardItemType::Other, "pets");
    // The list holds pointers, so copying the list alone would still let this change through. The
    // claim has to copy the items too, and the gold of 10 below proves that it does.
    shards[1]->Quantity = 999;  // the held claim keeps its own copy
    host_.Step(3);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0);
    PetSystem::IsMutating = false;
    host_.Step(2);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 10);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);

    // The flag stays set this time: the held claim ends because the record changed, not because
    // the pets became free.
    PetSystem::IsMutating = true;
    DataManager::ClaimReward(shards, Record(), "test", RewardItemType::Other, "pets");
    DataManager::PlayerData->CreateTimeString = "2026-02-02 00:00:00";  // another account's record
    host_.Step(3);
    ASSERT_EQ(outcomes_.size(), 2u);
    // A dropped claim still answers, as a refusal, so its caller is not left waiting.
    EXPECT_FALSE(outcomes_[1].Granted);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 10);
}

TEST_F(RewardClaimTest, AClaimTakesFreeOwnerIdsUpwardsInOnePass) {
    auto& owned = *DataManager::PlayerData->EquipmentOwnedList;
    for (int64_t id : {3, 4, 6, 9}) owned.push_back(EquipmentItemSaveData{id, 2, RarityType::Rare, false, 0});
    // The search starts at 3 and skips the ids in use: 3 and 4 are taken, 5 is free, 6 is taken, 7
    // and 8 are free, 9 is taken, then 10 and 11 are free. The counter ends behind the last id
    // given, at 12.
    DataManager::PlayerData->NextEquipmentOwnerId = 3;
    RewardList rewards{Reward(RewardType::Equipment, 3, 1),
                       Reward(RewardType::Equipment, 2, 2, RarityType::Epic)};
    DataManager::ClaimReward(rewards, Record(), "test", RewardItemType::Other, "shop");
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].Granted);
    ASSERT_EQ(owned.size(), 9u);
    std::vector<int64_t> ids;
    // The first four entries are the items owned before, so the new ones start at index 4.
    for (size_t i = 4; i < owned.size(); ++i) ids.push_back(owned[i]->OwnerId);
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 7, 8, 10, 11}));
    // The last entry comes from the second reward, so the items are added in the order of the
    // list.
    EXPECT_EQ(owned[8]->ItemId, 2);
    EXPECT_EQ(owned[8]->RarityType, RarityType::Epic);
    EXPECT_EQ(DataManager::PlayerData->NextEquipmentOwnerId, 12);
}

TEST_F(RewardClaimTest, AClaimBeyondTheBoundIsRefusedWithItsReason) {
    // The cases are built from the constant and follow it when it changes. The two halves add up
    // to one too many for an even bound: 10 would give 5 + 6 = 11.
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
        // Each case starts from an empty list, because the size check counts what this one claim
        // added.
        DataManager::PlayerData->EquipmentOwnedList->clear();
        outcomes_.clear();
        // The check made beforehand must agree with what the claim then does.
        EXPECT_EQ(DataManager::CanClaimRewards(c.rewards), c.granted);
        DataManager::ClaimReward(c.rewards, Record(), "test", RewardItemType::Other, "shop");
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_EQ(outcomes_[0].Granted, c.granted);
        EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(),
                  c.granted ? static_cast<size_t>(bound) : 0u);
        if (!c.granted) {
            // The reason has to name the limit, so a refusal on other grounds would not pass.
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
    // Completions go into the same list as the energy notices, because two separate lists could
    // not show which came first.
    RewardClaimDone RecordInOrder() {
        return [this](const RewardClaimOutcome& outcome) {
            notices_.push_back(outcome.Granted ? "granted" : "refused");
        };
    }
    std::vector<std::string> notices_;
};

TEST_F(DeferredClaimTest, ThePopupClaimRunsTheDeferredNoticeWhenThePopupClosesBeforeItsCompletion) {
    MakeLayers();
    DataManager::ClaimReward({Reward(RewardType::Energy, 3)}, RecordInOrder(), "test", RewardItemType::Other,
                             "shop");
    // The hearts are there at once; only the notice about them is put off.
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    UIPopupRewardLayer* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(notices_.empty()) << "nothing is told while the popup shows";
    // The save has answered by the time the player closes the popup.
    SaveFileWriter::Shared().Drain();
    host_.Step();
    EXPECT_TRUE(notices_.empty()) << "saved, but the popup still shows";
    ASSERT_TRUE(ClosePopup(*popup, [this] { return notices_.size() == 2; }));
    // The notice comes before the completion, so a caller told "granted" finds the energy already
    // announced.
    EXPECT_EQ(notices_, (std::vector<std::string>{"received 3", "granted"}));
}

TEST_F(DeferredClaimTest, TheSilentClaimReturnsTheActionsDeferredByItsModules) {
    engine::Action deferred =
        DataManager::OnClaimReward({Reward(RewardType::Energy, 3)}, "pass", "id", "shop");
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    // A non-empty action is the sign that a notice is waiting. It is the caller's task to run it,
    // as the claim does not do so on this path.
    ASSERT_FALSE(deferred.IsEmpty());
    EXPECT_TRUE(notices_.empty()) << "the caller runs them when it is ready";
    // Running the action only releases the notice; it is heard once the save has answered, hence
    // the stepping that follows.
    deferred();
    ASSERT_TRUE(StepUntilSaved([this] { return !notices_.empty(); }));
    EXPECT_EQ(notices_, std::vector<std::string>{"received 3"});
}

// The save answers before or after the caller lets the notices go: either way they run once, after both.
TEST_F(DeferredClaimTest, TheNoticesWaitForTheSavesAnswerAndRunOnce) {
    RewardTransactionResult early =
        DataManager::TryClaimReward({Reward(RewardType::Energy, 3)}, "test", "id", "shop");
    // Here the release comes first and the save second, so the save's answer sets off the notice.
    early.Deferred();
    EXPECT_TRUE(notices_.empty()) << "released before the save has answered";
    ASSERT_TRUE(StepUntilSaved([this] { return !notices_.empty(); }));

    RewardTransactionResult late =
        DataManager::TryClaimReward({Reward(RewardType::Energy, 2)}, "test", "id", "shop");
    // In the second round the save answers first. Draining and stepping make sure of that, so the
    // release is now the only thing missing.
    SaveFileWriter::Shared().Drain();
    host_.Step(3);
    EXPECT_EQ(notices_.size(), 1u) << "saved, but not yet released";
    late.Deferred();
    // A second release has no effect: the list below gains a single "received 2".
    late.Deferred();
    EXPECT_EQ(notices_, (std::vector<std::string>{"received 3", "received 2"}));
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
    ASSERT_TRUE(StepUntilSaved([this] { return !notices_.empty(); }));
    EXPECT_EQ(notices_, std::vector<std::string>{"received 3"});

    // Unlike ClaimReward, which passes over null entries, this call refuses the whole list because
    // of one. The gems therefore stay at 5 instead of reaching 10.
    RewardTransactionResult refused =
        DataManager::TryClaimReward({Reward(RewardType::Gem, 5), nullptr}, "test", "id", "shop");
    EXPECT_FALSE(refused.Granted);
    EXPECT_TRUE(refused.Resolved.empty());
    // A refusal leaves the caller nothing to run.
    EXPECT_TRUE(refused.Deferred.IsEmpty());
    EXPECT_EQ(refused.Refusal, "The reward list holds an absent item.");
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 5);
}

TEST_F(DeferredClaimTest, ASilentPassPurchaseAnswersThenRunsTheDeferredNoticeOnceSaved) {
    auto cards = std::make_shared<CardPackSO>();
    auto card = std::make_shared<ChallengeCardSO>();
    // A card of this type whose category matches the product makes the purchase a silent one. The
    // assertion below checks this first, since otherwise the test would not be on the silent path.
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
    // The order is the reverse of the popup claim: the completion answers inside the call, and the
    // energy notice follows once the save has been written. No popup takes part, so the purchase
    // itself releases the notice.
    EXPECT_EQ(notices_, std::vector<std::string>{"granted"});
    ASSERT_TRUE(StepUntilSaved([this] { return notices_.size() == 2; }));
    EXPECT_EQ(notices_, (std::vector<std::string>{"granted", "received 5"}));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 5);
}

}  // namespace
}  // namespace game
