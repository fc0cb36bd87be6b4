/*
 * Checks how the growth fund service turns campaign progress, the purchase and the saved claim
 * lists into grants, stage advances and progress figures. The tests edit the player record and the
 * stage list directly, call the static service, then compare the record, the resources and the
 * counted events. Claims are kept per fund stage, with one list for free rewards and one for paid
 * ones. The full path through a stage is to reach its rows, buy it, claim both sides and then
 * advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "offers/growth_fund/growth_fund_fixture.h"
#include "screens/common/ui_popup_reward_layer.h"

namespace game {
namespace {

using testing::FundProduct;
using testing::FundRow;
using testing::GoldGemRow;
using testing::kFundProduct1;
using testing::Reward;

class GrowthFundStageServiceTest : public testing::GrowthFundTest {
protected:
    // Tests take these amounts before a claim and compare the difference, so they do not depend on
    // what the account starts with.
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
};

TEST_F(GrowthFundStageServiceTest, ASavedStageBeyondTheLastReadsTheLastAndCannotAdvance) {
    Stages().push_back({2, IAPCategory::None, {GoldGemRow(21)}});
    // Stage ids run from 0 to 2 here, so the saved 5 is read as 2. The saved number itself is left
    // alone, as the check for 5 further down shows.
    Record().CurrentGrowthFundStage = 5;
    EXPECT_EQ(GrowthFundStageService::CurrentGrowthFundStageId(), 2);
    EXPECT_EQ(GrowthFundStageService::GetCurrentGrowthFundStage().perGrowth.at(0).idPerGrowth, 21);
    EXPECT_TRUE(GrowthFundStageService::HasReachedLastGrowthFundStage());
    // Row 21 is the last stage's only row, so marking both its sides finishes the whole fund.
    // Finished is still not the same as able to advance: no stage follows, and the refused call
    // raises no event.
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, 21);
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedPurchaseIds, 21);
    EXPECT_TRUE(GrowthFundStageService::IsAllStagesFinished());
    EXPECT_FALSE(GrowthFundStageService::CanAdvanceGrowthFundStage());
    EXPECT_FALSE(GrowthFundStageService::TryAdvanceGrowthFundStage());
    EXPECT_EQ(Record().CurrentGrowthFundStage, 5);
    EXPECT_EQ(Count(EventName::GrowthFundStageChanged), 0);
}

TEST_F(GrowthFundStageServiceTest, APaidOnlyRowHasNoFreeClaimAndIsClaimedByItsPaidSide) {
    // The row has no condition, so it counts as reached with no campaign stage cleared, and its
    // free list is empty.
    Stages()[0].perGrowth = {
        FundRow(1, GrowthFundStageCondition::None, 0, 0, {}, {Reward(RewardType::Gem, 5)})};
    Buy(kFundProduct1);
    const PerGrowthFundStageModel& row = Row(0, 0);
    EXPECT_FALSE(GrowthFundStageService::CanClaimFree(row));
    EXPECT_FALSE(GrowthFundStageService::ClaimFree(row));
    EXPECT_FALSE(GrowthFundStageService::IsAllClaimed());
    ASSERT_TRUE(GrowthFundStageService::ClaimPurchase(row));
    EXPECT_TRUE(GrowthFundStageService::IsAllClaimed()) << "the empty free side does not count";
    // The empty free side is never written down as claimed, so IsAllClaimed has to judge it from
    // the row and not from the saved list.
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), std::vector<int32_t>{});
}

TEST_F(GrowthFundStageServiceTest, BeforeThePurchaseOnlyFreeRewardsCountAfterItEveryReachedPaidOne) {
    // Three cleared stages reach the rows at index 0 to 2. Once their free sides are taken, only
    // paid rewards remain, and these do not count as claimable until the stage is bought.
    ClearStagesUpTo(3);
    const PerGrowthFundStageModel& second = Row(0, 1);
    ASSERT_TRUE(GrowthFundStageService::ClaimFree(Row(0, 0)));
    ASSERT_TRUE(GrowthFundStageService::ClaimFree(second));
    ASSERT_TRUE(GrowthFundStageService::ClaimFree(Row(0, 2)));
    EXPECT_FALSE(GrowthFundStageService::CanClaimAny()) << "only paid rewards are left";
    EXPECT_FALSE(GrowthFundStageService::CanClaimPurchase(second));
    EXPECT_FALSE(GrowthFundStageService::ClaimPurchase(second));

    Buy(kFundProduct1);
    EXPECT_TRUE(GrowthFundStageService::IsPurchased());
    EXPECT_TRUE(GrowthFundStageService::CanClaimAny());
    // The purchase opens the paid side of rows 0 to 2 at once, but it does not replace a
    // milestone: rows 3 to 9 stay closed.
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(GrowthFundStageService::CanClaimPurchase(Row(0, index)), index < 3) << "reached rows only";
    }
}

TEST_F(GrowthFundStageServiceTest, APurchaseSubscribesOnceAndAnotherCategoryKeepsItPending) {
    // Both calls reach the store because nothing is owned yet, but they must share one
    // subscription to the confirmation. With two, a single confirmation would raise
    // PurchaseGrowthSuccess twice.
    GrowthFundStageService::Purchase();
    GrowthFundStageService::Purchase();
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[0], (std::pair<std::string, std::string>{kFundProduct1, "growth_fund_stage"}));
    ASSERT_TRUE(GrowthFundStageService::PendingPurchase());

    IAPProduct other;
    other.Category = IAPCategory::GemCard;
    other.ProductID = "com.brackwell.ostiv.card.2";
    // Confirmations of other products arrive on the same bus, so the service has to match the
    // category. The gem card's must neither raise the fund's event nor end the wait for the fund's
    // own.
    GameEventBus::OnPurchaseSuccess.Invoke(other);
    EXPECT_EQ(Count(EventName::PurchaseGrowthSuccess), 0);
    EXPECT_TRUE(GrowthFundStageService::PendingPurchase()) << "another category's confirmation";

    Buy(kFundProduct1);  // the store flow records the purchase before it raises the confirmation
    GameEventBus::OnPurchaseSuccess.Invoke(FundProduct(IAPCategory::GrowthFundStage1));
    EXPECT_EQ(Count(EventName::PurchaseGrowthSuccess), 1) << "subscribed once";
    ASSERT_TRUE(lastBought);
    // Stage ids count from 0 while the categories count from 1, so GrowthFundStage1 belongs to id
    // 0.
    EXPECT_EQ(lastBought->idGrowth, 0);
    EXPECT_FALSE(GrowthFundStageService::PendingPurchase());

    GrowthFundStageService::Purchase();
    EXPECT_EQ(buys.size(), 2u) << "bought already";
}

TEST_F(GrowthFundStageServiceTest, ClaimAllGrantsEveryOpenTrackInOnePopupWithOneEvent) {
    // The rewards are shown in a popup layer, so this test needs a layer manager to read them back
    // from.
    MakeLayers();
    ClearStagesUpTo(2);
    Buy(kFundProduct1);
    // Marking records the id without granting anything. Of the four rewards in the two reached
    // rows, three stay open: row 1 paid, row 2 free and row 2 paid.
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, 1);
    const int gold = Gold();
    const int gems = Gems();
    engine::LogCapture log;

    ASSERT_TRUE(GrowthFundStageService::ClaimAll());

    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 1);
    EXPECT_EQ(Gold(), gold + 200) << "row 2's free reward";
    EXPECT_EQ(Gems(), gems + 1 + 2) << "both paid rewards";
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedPurchaseIds, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "growth fund: stage 0 claimed free 2 paid 1,2"));
    host_.Step(3);
    auto* popup = dynamic_cast<UIPopupRewardLayer*>(
        LayerManager::Instance()->GetLayerBase(LayerType::PopupRewardLayer));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->data());
    ASSERT_EQ(popup->data()->RewardItems.size(), 3u) << "one popup for the three rewards";
    // Row 1 gives only its paid gems, then row 2 gives its free gold and its paid gems, hence Gem,
    // Gold, Gem.
    std::vector<RewardType> kinds;
    for (const RewardItemPtr& item : popup->data()->RewardItems) kinds.push_back(item->RewardType);
    EXPECT_EQ(kinds, (std::vector<RewardType>{RewardType::Gem, RewardType::Gold, RewardType::Gem}))
        << "rows in order, free before paid";
    // The marks and the gems have to be in the same save. Marks without gems would lose the reward
    // after a restart, and gems without marks would let it be claimed again.
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Claimed(saved->GrowthFundClaimedPurchaseIds, 0), (std::vector<int32_t>{1, 2}))
        << "with the grant";
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gem), Gems()) << "the gems in the same save";

    EXPECT_FALSE(GrowthFundStageService::ClaimAll()) << "nothing left";
    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 1);
}

TEST_F(GrowthFundStageServiceTest, NothingToClaimIsRefusedInSilence) {
    const int gold = Gold();
    EXPECT_FALSE(GrowthFundStageService::ClaimAll()) << "no milestone reached";
    EXPECT_FALSE(GrowthFundStageService::ClaimFree(Row(0, 0)));
    EXPECT_FALSE(GrowthFundStageService::ClaimPurchase(Row(0, 0)));
    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 0);
    EXPECT_EQ(Gold(), gold);
    // With no player record the queries still have to answer: nothing to claim and 0 stages
    // reached.
    DataManager::PlayerData.reset();
    EXPECT_FALSE(GrowthFundStageService::ClaimAll());
    EXPECT_FALSE(GrowthFundStageService::CanClaimAny());
    EXPECT_EQ(GrowthFundStageService::GetReachedStage(), 0);
}

TEST_F(GrowthFundStageServiceTest, ARowIdIsKeptOncePerFundStage) {
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, 4);
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, 4);
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), std::vector<int32_t>{4});
    // MarkClaimed is handed the record's own field, so the map it makes is stored in the record,
    // where the next check finds it.
    Record().GrowthFundClaimedFreeIds.reset();
    GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, 4);
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0), std::vector<int32_t>{4})
        << "a missing map is made";
}

TEST_F(GrowthFundStageServiceTest, AdvancingNeedsEveryRewardTakenAndKeepsTheOldClaims) {
    // All ten rows are reached and their paid sides are bought, yet the advance is refused until
    // the rewards have actually been claimed.
    ClearStagesUpTo(10);
    Buy(kFundProduct1);
    EXPECT_FALSE(GrowthFundStageService::TryAdvanceGrowthFundStage());
    engine::LogCapture log;
    ASSERT_TRUE(GrowthFundStageService::ClaimAll());
    ASSERT_TRUE(GrowthFundStageService::IsAllClaimed());

    ASSERT_TRUE(GrowthFundStageService::TryAdvanceGrowthFundStage());
    EXPECT_EQ(Record().CurrentGrowthFundStage, 1);
    EXPECT_EQ(Count(EventName::GrowthFundStageChanged), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "growth fund: stage 1"));
    EXPECT_EQ(Claimed(Record().GrowthFundClaimedFreeIds, 0).size(), 10u)
        << "the finished stage's claims stay";
    EXPECT_FALSE(GrowthFundStageService::IsAllClaimed()) << "the new stage has its own lists";
    EXPECT_FALSE(GrowthFundStageService::IsPurchased()) << "its own product";
    EXPECT_EQ(GrowthFundStageService::GetProductId(GrowthFundStageService::GetCurrentGrowthFundStage()),
              testing::kFundProduct2);
    // The new stage still has open rewards, so one set of claims cannot pay for two advances.
    EXPECT_FALSE(GrowthFundStageService::TryAdvanceGrowthFundStage());
}

TEST_F(GrowthFundStageServiceTest, ProgressCountsFromThePreviousStagesLastMilestone) {
    struct ProgressCase {
        int32_t fundStage;
        int32_t cleared;
        int reached;
        int total;
    };
    // Stage 0 ends at milestone 10, so stage 1 counts from there: 13 cleared gives 13 - 10 = 3,
    // and 9 cleared gives 0 instead of -1. The saved stage 7 is read as the last one and gives the
    // same 3 of 10.
    for (const ProgressCase& c :
         {ProgressCase{0, 0, 0, 10}, ProgressCase{0, 4, 4, 10}, ProgressCase{1, 13, 3, 10},
          ProgressCase{1, 9, 0, 10}, ProgressCase{7, 13, 3, 10}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.fundStage, c.cleared}));
        Record().CurrentGrowthFundStage = c.fundStage;
        // The cases share one record and the cleared stage drops from 13 to 9 between two of them,
        // so this call has to set progress and not just raise it.
        ClearStagesUpTo(c.cleared);
        EXPECT_EQ(GrowthFundStageService::GetReachedStage(), c.reached);
        EXPECT_EQ(GrowthFundStageService::GetTotalStage(), c.total);
    }
}

TEST_F(GrowthFundStageServiceTest, StageFiguresAndDebugCompletions) {
    // The added row brings 7 gems to the 55 already there, and its gold is left out of that total.
    // Rewards are counted, not rows, so two free ones lift 10 to 12 while the paid count stays 10.
    Stages()[0].perGrowth.push_back(FundRow(11, GrowthFundStageCondition::None, 0, 0,
                                            {Reward(RewardType::Gem, 7), Reward(RewardType::Gold, 9)}, {}));
    EXPECT_EQ(GrowthFundStageService::GetTotalGemCurrentGrowthFundStage(), 55 + 7);
    EXPECT_EQ(GrowthFundStageService::GetAllFreeRewardCurrenGrowthFundStage().size(), 12u);
    EXPECT_EQ(GrowthFundStageService::GetAllPurchaseRewardCurrenGrowthFundStage().size(), 10u);
    EXPECT_FALSE(GrowthFundStageService::IsConditionCompleted(Row(0, 9)));

    // Completing the conditions raises ClaimGrowthSuccess although nothing was claimed; the stage
    // badge refreshes on that event. Completing all stages returns how many there were, 2, and
    // raises it once more for the whole call.
    ASSERT_TRUE(GrowthFundStageService::DevCompleteCurrentGrowthFundStage());
    EXPECT_TRUE(GrowthFundStageService::IsConditionCompleted(Row(0, 9)));
    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 1);
    EXPECT_EQ(GrowthFundStageService::DevCompleteAllGrowthFundStages(), 2);
    EXPECT_EQ(Count(EventName::ClaimGrowthSuccess), 2);
    // With no stages configured the current stage reads as one without rows, and IsAllClaimed is
    // then true, so that answer alone does not prove that a reward was taken.
    Stages().clear();
    EXPECT_EQ(GrowthFundStageService::DevCompleteAllGrowthFundStages(), 0);
    EXPECT_FALSE(GrowthFundStageService::DevCompleteCurrentGrowthFundStage());
    EXPECT_EQ(GrowthFundStageService::GetCurrentGrowthFundStage().perGrowth.size(), 0u);
    EXPECT_TRUE(GrowthFundStageService::IsAllClaimed());
}

}  // namespace
}  // namespace game
