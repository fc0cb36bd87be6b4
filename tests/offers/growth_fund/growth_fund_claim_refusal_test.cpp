/*
 * Checks that growth fund claims are all or nothing when a reward cannot be stored, and that a
 * delivered purchase is announced once. The setup makes the inventory refuse equipment, so each
 * kind of claim is tried, found to have changed nothing, and repeated once there is room. The
 * purchase test plays the store by invoking the success event itself, first without and then with
 * a purchase pending in the service.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "offers/growth_fund/growth_fund_fixture.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"

namespace game {
namespace {

using testing::FundProduct;
using testing::FundRow;
using testing::Reward;

// Row 1 gives a piece of equipment 1001 and gems on each track, and the inventory has no owner id left.
class GrowthFundClaimRefusalTest : public testing::GrowthFundTest {
protected:
    GrowthFundClaimRefusalTest() {
        // The base constructor has already filled the stages, so this replaces a row in place and
        // keeps its id of 1. Equipment stands before the gems on both tracks.
        Stages()[0].perGrowth[0] =
            FundRow(1, GrowthFundStageCondition::Stage, 1, 0,
                    {Reward(RewardType::Equipment, 1, 1001), Reward(RewardType::Gem, 10)},
                    {Reward(RewardType::Equipment, 1, 1001), Reward(RewardType::Gem, 20)});
        // Rows 1 and 2 are now reached. With product 1 bought, both their tracks are open, so only
        // the inventory can cause a refusal.
        ClearStagesUpTo(2);
        Buy(testing::kFundProduct1);
        constexpr int64_t kLastOwnerId = std::numeric_limits<int64_t>::max();
        Record().EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = kLastOwnerId,
                                                                     .ItemId = 1001,
                                                                     .RarityType = RarityType::Common,
                                                                     .IsNew = false,
                                                                     .AcquiredAtUnixMs = 5});
        // The held item and the counter both sit at the largest int64 value, so counting on cannot
        // give a new id.
        Record().NextEquipmentOwnerId = kLastOwnerId;
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
};

TEST_F(GrowthFundClaimRefusalTest, ARewardTheInventoryCannotTakeLeavesEveryRowOpen) {
    const int gems = Gems();
    const size_t owned = Record().EquipmentOwnedList->size();
    const PerGrowthFundStageModel& row = Row(0, 0);
    ASSERT_TRUE(GrowthFundStageService::CanClaimFree(row));

    EXPECT_FALSE(GrowthFundStageService::ClaimFree(row));
    EXPECT_FALSE(GrowthFundStageService::ClaimPurchase(row));
    EXPECT_FALSE(GrowthFundStageService::ClaimAll()) << "row 2 cannot go out without row 1";
    // Lets three frames pass, so that an effect put off to a later frame would show in the checks
    // below.
    host_.Step(3);

    EXPECT_TRUE(GrowthFundStageService::CanClaimFree(row));
    EXPECT_TRUE(GrowthFundStageService::CanClaimPurchase(row));
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), std::vector<int32_t>{});
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedPurchaseIds, 0), std::vector<int32_t>{});
    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 0);
    EXPECT_FALSE(GrowthFundGemFlyAnimator::IsGemFlyScopeActive());
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Record().EquipmentOwnedList->size(), owned);

    // Row 1 brings one piece of equipment on each track, hence two items from an empty list. The
    // claimed ids end at 2 because row 3 is not reached.
    Record().EquipmentOwnedList->clear();
    Record().NextEquipmentOwnerId = 1;
    ASSERT_TRUE(GrowthFundStageService::ClaimAll()) << "room again";
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Record().EquipmentOwnedList->size(), 2u);
}

// Bought in an earlier run of the game and delivered by the store again at this start, with no purchase
// sent from this process: the screens and badges still hear of it, once.
TEST_F(GrowthFundClaimRefusalTest, APurchaseDeliveredAgainAfterARestartRaisesItsEventOnce) {
    // The second call must not subscribe a second time; if it did, the one delivery below would be
    // counted twice.
    GrowthFundStageService::Init();
    GrowthFundStageService::Init();
    ASSERT_FALSE(GrowthFundStageService::PendingPurchase());
    GameEventBus::OnPurchaseSuccess.Invoke(FundProduct(IAPCategory::GrowthFundStage2));
    EXPECT_EQ(Count(EventName::PurchaseGrowthSuccess), 1);
    ASSERT_TRUE(lastBought);
    EXPECT_EQ(lastBought->idGrowth, 1);

    // Removes the purchase of product 1 made by the constructor, so that the first fund stage is
    // for sale again.
    Record().TransactionDataList->clear();
    GrowthFundStageService::Purchase();
    ASSERT_TRUE(GrowthFundStageService::PendingPurchase());
    GameEventBus::OnPurchaseSuccess.Invoke(FundProduct(IAPCategory::GrowthFundStage1));
    // The counter runs through the whole test: one from the redelivery plus one from this
    // purchase.
    EXPECT_EQ(Count(EventName::PurchaseGrowthSuccess), 2) << "a purchase of this process: once as well";
    EXPECT_FALSE(GrowthFundStageService::PendingPurchase());
}

}  // namespace
}  // namespace game
