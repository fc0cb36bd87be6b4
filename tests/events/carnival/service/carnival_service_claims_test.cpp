/*
 * Exercises the ways rewards leave the carnival: task, milestone and pack claims, gem purchases,
 * store purchases and the settlement at the end of the event. Each claim goes through a short
 * helper to the service, which answers with an error code and fills the shared reward list. The
 * tests then compare resources, claim state and pack counts in the record. SetUp starts the event
 * on day 1 and completes two tasks, so every test begins with one claimable task and one that is
 * complete but locked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "events/carnival/service/carnival_rewards.h"
#include "events/carnival/service/carnival_service_fixture.h"

namespace game {
namespace {

using testing::CarnivalServiceTest;
using testing::Reward;

// Day 1: task "ready" (complete, 100 gold, 3 cups), "open" (not complete); day 5: "later" (complete); a
// milestone of 3 cups (50 gold) and one of 9; packs "free" (day 1, limit 1), "gems" (day 1, 40 gems, limit
// 2), "late" (day 5, free), "store" (day 1, CarnivalPackDay1).
class CarnivalClaimsTest : public CarnivalServiceTest {
protected:
    // The configuration is filled before the service is first created. Positions matter as well as
    // ids, because one test below reaches into the lists by index.
    CarnivalClaimsTest() {
        AddTask("ready", 1, CarnivalTaskType::KillEnemies, 10, {Reward(RewardType::Gold, 100)});
        AddTask("open", 1, CarnivalTaskType::OpenChest, 10, {Reward(RewardType::Gold, 1)});
        AddTask("later", 5, CarnivalTaskType::ClearStage, 1, {Reward(RewardType::Gold, 1)});
        AddMilestone(3, {Reward(RewardType::Gold, 50)});
        AddMilestone(9, {Reward(RewardType::Gold, 1)});
        AddPack("free", 1, 0, {Reward(RewardType::Gold, 10)});
        AddPack("gems", 1, 40, {Reward(RewardType::Gold, 20)}, 2);
        AddPack("late", 5, 0, {Reward(RewardType::Gold, 1)});
        AddPack("store", 1, 0, {Reward(RewardType::Gem, 1)}, 1, IAPCategory::CarnivalPackDay1);
    }
    // Progress is written after the start, straight into the save. \"later\" is at its target of 1
    // although day 5 is still locked.
    void SetUp() override {
        Started();
        Progress("ready", 10);
        Progress("later", 1);
    }

    CarnivalError Task(const char* id) { return Service().ClaimTask(id, rewards_, afterGrant_); }
    CarnivalError Milestone(int cups) { return Service().ClaimMilestone(cups, rewards_, afterGrant_); }
    CarnivalError Pack(const char* id) { return Service().ClaimPack(id, rewards_, afterGrant_); }
    CarnivalError GemPack(const char* id) { return Service().BuyPackWithGem(id, rewards_, afterGrant_); }
    // 30 January lies past the end on 18 January. Moving the clock alone changes nothing in the
    // record; the refresh notices the end and settles what is left.
    void EndEvent() {
        now_ = At(30);
        Service().Refresh(true);
    }
};

TEST_F(CarnivalClaimsTest, TaskClaimsAnswerInTheirOrder) {
    EXPECT_EQ(Task("none"), CarnivalError::TaskNotFound);
    EXPECT_EQ(Task("later"), CarnivalError::DayLocked) << "complete, but on a locked day";
    // Day 1 is open and progress is 0 of 10, so only the missing progress can be the reason.
    EXPECT_EQ(Task("open"), CarnivalError::TaskNotReady);
    EXPECT_TRUE(rewards_.empty());
    EXPECT_EQ(Task("ready"), CarnivalError::None);
    ASSERT_EQ(rewards_.size(), 1u);
    // Reward takes the quantity before the item id, while RewardItem lists the id first:
    // Reward(Gold, 100) equals {Gold, 0, 100}.
    EXPECT_EQ(*rewards_[0], (RewardItem{RewardType::Gold, 0, 100}));
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Service().GetCups(), 3);
    EXPECT_EQ(Task("ready"), CarnivalError::TaskAlreadyClaimed);
    EXPECT_TRUE(rewards_.empty()) << "emptied on failure";
    EXPECT_EQ(Gold(), 100);

    // The claim and the grant are in one save.
    ASSERT_TRUE(StepUntilSaved([this] {
        const auto saved = SavedRecord();
        return saved && saved->CarnivalData && saved->CarnivalData->Tasks->size() >= 1;
    }));
    const auto saved = SavedRecord();
    const auto entry = std::find_if(saved->CarnivalData->Tasks->begin(), saved->CarnivalData->Tasks->end(),
                                    [](const auto& task) { return task && task->TaskId == "ready"; });
    ASSERT_NE(entry, saved->CarnivalData->Tasks->end());
    EXPECT_TRUE((*entry)->Claimed);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gold), 100);

    EndEvent();
    // The task is also unfinished, yet the end of the event is answered first. Without a record,
    // the next claim is refused ahead of both.
    EXPECT_EQ(Task("open"), CarnivalError::EventEnded);
    DataManager::PlayerData.reset();
    EXPECT_EQ(Task("open"), CarnivalError::FeatureUnavailable);
}

TEST_F(CarnivalClaimsTest, MilestoneClaimsAnswerInTheirOrder) {
    // A milestone is looked up by its exact cup number, so 4 finds nothing although it lies
    // between 3 and 9.
    EXPECT_EQ(Milestone(4), CarnivalError::MilestoneNotFound);
    EXPECT_EQ(Milestone(3), CarnivalError::MilestoneNotReady);
    // This claim brings the 3 cups the milestone needs, and 100 gold, which the milestone raises
    // to 150.
    ASSERT_EQ(Task("ready"), CarnivalError::None);
    EXPECT_EQ(Milestone(3), CarnivalError::None);
    EXPECT_EQ(Gold(), 150);
    // The record keeps the cup number of a claimed milestone, not its position in the list.
    EXPECT_EQ(*Service().SaveData()->ClaimedMilestones, std::vector<int32_t>{3});
    EXPECT_EQ(Milestone(3), CarnivalError::MilestoneAlreadyClaimed);
    EXPECT_EQ(Milestone(9), CarnivalError::MilestoneNotReady);
    // Settling also claims \"later\", which makes 6 cups. That is still short of 9, so the
    // milestone stays unclaimed and the answer is about the end alone.
    EndEvent();
    EXPECT_EQ(Milestone(9), CarnivalError::EventEnded);
}

TEST_F(CarnivalClaimsTest, FreePacksAnswerInTheirOrder) {
    EXPECT_EQ(Pack("none"), CarnivalError::PackNotFound);
    EXPECT_EQ(Pack("late"), CarnivalError::DayLocked);
    EXPECT_EQ(Pack("gems"), CarnivalError::PackNotFound) << "not free";
    // This pack costs 0 gems but has a store category. Free means neither a gem price nor a
    // category.
    EXPECT_EQ(Pack("store"), CarnivalError::PackNotFound) << "not free";
    EXPECT_TRUE(Service().HasFreePack(1));
    EXPECT_EQ(Pack("free"), CarnivalError::None);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Service().GetPackCount("free"), 1);
    // The only other free pack belongs to day 5, so day 1 has nothing more to offer once the limit
    // of 1 is used.
    EXPECT_FALSE(Service().HasFreePack(1));
    EXPECT_EQ(Pack("free"), CarnivalError::PackLimitReached);
}

TEST_F(CarnivalClaimsTest, GemPacksCostExactlyTheirGemsAndChangeNothingWhenShort) {
    EXPECT_EQ(GemPack("free"), CarnivalError::PackNotFound);
    EXPECT_EQ(GemPack("none"), CarnivalError::PackNotFound);
    // One gem below the price of 40, to show that a refused purchase takes nothing and counts
    // nothing.
    DataManager::ChangeResource(ResourceTypes::Gem, 39, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(GemPack("gems"), CarnivalError::NotEnoughGem);
    EXPECT_EQ(Gems(), 39);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Service().GetPackCount("gems"), 0);

    DataManager::ChangeResource(ResourceTypes::Gem, 1, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(GemPack("gems"), CarnivalError::None);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Service().GetPackCount("gems"), 1);
    // 80 gems pay for the second purchase and leave 40, enough for a third. The third is therefore
    // refused by the limit of 2, not by the price.
    DataManager::ChangeResource(ResourceTypes::Gem, 80, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(GemPack("gems"), CarnivalError::None);
    EXPECT_EQ(GemPack("gems"), CarnivalError::PackLimitReached);
    EXPECT_EQ(Gems(), 40);
}

// A grant that cannot be given (an unopenable chest; shards while a pet change is under way) leaves the
// task claimable, the milestone open and the gems where they were.
TEST_F(CarnivalClaimsTest, ARefusedGrantClaimsNothing) {
    InstallPetCatalogue();
    // Each row is one reason for which the grant itself refuses, after all the claim's own
    // conditions are met.
    struct Row {
        const char* name;
        RewardItemPtr reward;
        bool petChange;
    };
    const Row rows[] = {
        {"unopenable chest", Reward(RewardType::Chest, 1, 99), false},
        {"shards during a pet change", Reward(RewardType::Shard, 5, 1), true},
    };
    // Exactly the price of the pack, so a refusal below cannot be for lack of gems.
    DataManager::ChangeResource(ResourceTypes::Gem, 40, ActiveEvent::No, IsSave::No);
    // Gives the 3 cups that open the first milestone, and the 100 gold that must stay unchanged
    // through both rows.
    ASSERT_EQ(Task("ready"), CarnivalError::None);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The indexes follow the order in the constructor: task 1 is \"open\", milestone 0 needs 3
        // cups and pack 1 is \"gems\".
        config_->Tasks[1]->Rewards = {row.reward};
        config_->Milestones[0]->Rewards = {row.reward};
        config_->Packs[1]->Rewards = {row.reward};
        Progress("open", 10);
        PetSystem::IsMutating = row.petChange;
        EXPECT_EQ(Task("open"), CarnivalError::FeatureUnavailable);
        EXPECT_EQ(Service().GetTaskState(*config_->GetTask("open")), CarnivalTaskState::Claimable);
        EXPECT_EQ(Milestone(3), CarnivalError::FeatureUnavailable);
        EXPECT_FALSE(Service().IsMilestoneClaimed(*config_->Milestones[0]));
        EXPECT_EQ(GemPack("gems"), CarnivalError::FeatureUnavailable);
        // The price must not be lost when the grant fails, so the balance is the same as before
        // the attempt.
        EXPECT_EQ(Gems(), 40);
        EXPECT_EQ(Service().GetPackCount("gems"), 0);
        EXPECT_EQ(Gold(), 100);
        // The flag is static; left set, it would reach into whatever runs next.
        PetSystem::IsMutating = false;
    }
}

// The device clock set back before the start: still day 1, and what was claimed stays claimed.
TEST_F(CarnivalClaimsTest, ASetBackClockOffersNothingClaimedAgain) {
    ASSERT_EQ(Task("ready"), CarnivalError::None);
    ASSERT_EQ(Pack("free"), CarnivalError::None);
    // 1 January, three days before the start day. The claims depend on the record and not on the
    // clock, so gold stays at 100 + 10.
    now_ = At(1);
    EXPECT_EQ(Service().CurrentDay(), 1);
    EXPECT_EQ(Task("ready"), CarnivalError::TaskAlreadyClaimed);
    EXPECT_EQ(Pack("free"), CarnivalError::PackLimitReached);
    EXPECT_FALSE(Service().HasClaimableTask(1));
    EXPECT_FALSE(Service().HasFreePack(1));
    EXPECT_EQ(Gold(), 110);
}

TEST_F(CarnivalClaimsTest, StorePurchasesCountTheirPack) {
    EXPECT_FALSE(Service().RecordIapPurchase(IAPCategory::CarnivalPackDay2)) << "no pack of that category";
    // The packs \"free\", \"gems\" and \"late\" all carry the category None, so matching on it
    // would wrongly count one of them as bought.
    EXPECT_FALSE(Service().RecordIapPurchase(IAPCategory::None));
    EXPECT_TRUE(Service().CanPurchasePack(config_->GetPack("store")));
    EXPECT_TRUE(Service().RecordIapPurchase(IAPCategory::CarnivalPackDay1));
    EXPECT_EQ(Service().GetPackCount("store"), 1);
    EXPECT_FALSE(Service().CanPurchasePack(config_->GetPack("store"))) << "limit 1";
    // The pack lists one gem as its reward, but recording the purchase only raises the count.
    EXPECT_EQ(Gems(), 0) << "the store grants the product itself";
}

TEST_F(CarnivalClaimsTest, RandomEquipmentBecomesSinglePiecesOfItsRarity) {
    // An item id of 0 asks for random equipment. The result has 1 gold, nothing for the null
    // entry, 3 single epic pieces and the fixed piece 1002: 5 entries in all.
    const RewardList copies = CopyCarnivalRewards({Reward(RewardType::Gold, 5), nullptr,
                                                   Reward(RewardType::Equipment, 3, 0, RarityType::Epic),
                                                   Reward(RewardType::Equipment, 1, 1002, RarityType::Rare)});
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(*copies[0], (RewardItem{RewardType::Gold, 0, 5}));
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(copies[i]->RewardType, RewardType::Equipment);
        EXPECT_EQ(copies[i]->Quantity, 1);
        EXPECT_EQ(copies[i]->RarityType, RarityType::Epic);
        // The fixture's equipment database holds just these two ids. The draw picks the id, while
        // the rarity comes from the reward.
        EXPECT_TRUE(copies[i]->ItemId == 1001 || copies[i]->ItemId == 1002) << copies[i]->ItemId;
    }
    EXPECT_EQ(*copies[4], (RewardItem{RewardType::Equipment, 1002, 1, RarityType::Rare}));

    // With an empty database there is nothing to draw from. The other rewards of the list must
    // still come through.
    ConfigHolder::Instance()->EquipmentDatabase->equipmentConfigs.clear();
    const RewardList dropped =
        CopyCarnivalRewards({Reward(RewardType::Equipment, 2, 0), Reward(RewardType::Gem, 1)});
    ASSERT_EQ(dropped.size(), 1u) << "no pool: the random reward is dropped";
    EXPECT_EQ(dropped[0]->RewardType, RewardType::Gem);
}

// At the end the claimable task and the milestone it reaches are collected and granted at once, and the
// summary holds their rewards merged; the open task and the packs are left.
TEST_F(CarnivalClaimsTest, SettlingCollectsWhatIsLeftAndKeepsItForTheSummary) {
    // Nothing was claimed before the end, so both complete tasks and their 6 cups are settled
    // here, which reaches the milestone of 3 but not that of 9.
    EndEvent();
    const CarnivalSaveData& data = *Service().SaveData();
    EXPECT_TRUE(data.Settled);
    EXPECT_FALSE(data.SummaryShown);
    EXPECT_EQ(Gold(), 151) << "100 and 1 of the tasks, 50 of the milestone";
    EXPECT_EQ(Service().GetTaskState(*config_->GetTask("ready")), CarnivalTaskState::Claimed);
    EXPECT_EQ(Service().GetTaskState(*config_->GetTask("later")), CarnivalTaskState::Claimed);
    EXPECT_EQ(Service().GetTaskState(*config_->GetTask("open")), CarnivalTaskState::InProgress);
    EXPECT_EQ(*data.ClaimedMilestones, std::vector<int32_t>{3});
    EXPECT_EQ(Service().GetPackCount("free"), 0);
    ASSERT_EQ(data.SummaryRewards->size(), 1u) << "the three gold rewards merged";
    // The saved entry is a plain form of the reward; PeekSummary turns it back into gold, item 0,
    // quantity 151.
    EXPECT_EQ(*(*data.SummaryRewards)[0], (CarnivalRewardSave{1, 0, 151}));
    EXPECT_FALSE(Service().Status().Running);
    EXPECT_TRUE(Service().Status().SummaryPending);

    // Peeking leaves the summary in place. Consuming returns the same rewards once, and after that
    // a peek finds nothing.
    const std::optional<RewardList> summary = Service().PeekSummary();
    ASSERT_TRUE(summary.has_value());
    ASSERT_EQ(summary->size(), 1u);
    EXPECT_EQ(*(*summary)[0], (RewardItem{RewardType::Gold, 0, 151}));
    const std::optional<RewardList> consumed = Service().ConsumeSummary();
    ASSERT_TRUE(consumed.has_value());
    EXPECT_EQ(consumed->size(), 1u);
    EXPECT_FALSE(Service().PeekSummary().has_value());
    EXPECT_EQ(Gold(), 151) << "granted once, at the end";

    // The clock is still past the end, so this refresh meets the same conditions as the settling
    // one; the settled flag keeps it from granting twice.
    Service().Refresh(true);
    EXPECT_EQ(Gold(), 151) << "a settled event collects nothing more";
}

TEST_F(CarnivalClaimsTest, AnEndWithNothingLeftMarksTheSummaryShownAtOnce) {
    // Undoes the progress from SetUp, so no task is claimable, no cups are earned and no milestone
    // is reached.
    Progress("ready", 0);
    Progress("later", 0);
    EndEvent();
    EXPECT_TRUE(Service().SaveData()->Settled);
    EXPECT_TRUE(Service().SaveData()->SummaryShown);
    EXPECT_FALSE(Service().PeekSummary().has_value());
    EXPECT_FALSE(Service().Status().SummaryPending);
    EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace game
