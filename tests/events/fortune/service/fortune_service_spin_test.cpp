/*
 * Checks how a spin is priced, drawn, paid out and reported, and how milestones are claimed or
 * settled. Each test starts with the equipment wheel running; most then set tokens, pity or the
 * spin total directly in the saved state, and some script the draws through `rolls`. A spin goes
 * from validation and the token price through the draws to rewards, counters and one save, and a
 * refusal at an early step must leave the later ones undone. Tests that spoil the configuration
 * edit the record the service is using.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "events/fortune/service/fortune_service_fixture.h"

namespace game {
namespace {

using testing::kFortuneDayD;

class FortuneSpinTest : public testing::FortuneServiceTest {
protected:
    FortuneSpinTest() { BeginBoth(kFortuneDayD); }
    static int Tokens() { return DataManager::GetResourceAmount(ResourceTypes::FortuneSpinToken); }
    // Sets the balance to `tokens` by applying the difference, so repeated calls in a loop do not
    // add up.
    static void GiveTokens(int tokens) {
        DataManager::ChangeResource(ResourceTypes::FortuneSpinToken, tokens - Tokens(), ActiveEvent::No,
                                    IsSave::No);
    }
    static FortuneStateSaveData& Equipment() { return State(FortuneType::Equipment); }
    EquipmentFortuneSO& Wheel() { return *config->EquipmentFortune; }
    FortuneData& WheelData() { return *Wheel().Records[0]; }
    // The values of a parameter of the analytics events of that name, in order.
    std::vector<std::string> Sent(const std::string& name, const std::string& parameter) {
        // The host is stepped before the events are read. Reading does not clear them, so a test
        // can call this again for another parameter of the same events.
        host_.Step(4);
        std::vector<std::string> values;
        for (const auto& event : analytics->Events())
            if (event.name == name) values.push_back(event.parameters.at(parameter));
        return values;
    }
};

TEST_F(FortuneSpinTest, PityForcesTheSpecialSlotAtThresholdMinusOneAndCountsOnAfterIt) {
    GiveTokens(20);
    Equipment().PityCount = 99;
    // A roll of 0.0 would pick slot 0, so landing on slot 7 shows that pity overrode the roll.
    // With the threshold at 100, a count of 99 forces the next draw.
    rolls = {0.0};
    FortuneBatchResult one = Service().Spin(FortuneType::Equipment, 1, false);
    ASSERT_TRUE(one.Success);
    EXPECT_EQ(one.Results[0].SlotIndex, 7);
    EXPECT_TRUE(one.Results[0].IsPity);
    EXPECT_EQ(Equipment().PityCount, 0);

    // From 95 four ordinary draws raise the count to 99 and the fifth is forced and resets it. The
    // other five go on from 0 and leave 5, so pity is tracked draw by draw inside the batch and
    // not once for the whole.
    Equipment().PityCount = 95;
    rolls.assign(10, 0.0);
    saves = 0;
    const FortuneBatchResult ten = Service().Spin(FortuneType::Equipment, 10, false);
    ASSERT_TRUE(ten.Success);
    std::vector<int32_t> after;
    std::vector<bool> forced;
    for (const FortuneSpinResult& result : ten.Results) {
        after.push_back(result.PityCountAfterSpin);
        forced.push_back(result.IsPity);
    }
    EXPECT_EQ(after, (std::vector<int32_t>{96, 97, 98, 99, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(forced,
              (std::vector<bool>{false, false, false, false, true, false, false, false, false, false}));
    EXPECT_EQ(ten.Results[4].SlotIndex, 7) << "forced at its fifth";
    EXPECT_EQ(Equipment().PityCount, 5);
    EXPECT_EQ(ten.TokenCost, 10);
    // The 20 tokens paid for 1 spin and then 10, at 1 token each.
    EXPECT_EQ(Tokens(), 9);
    EXPECT_EQ(saves, 1) << "one save per batch";
    EXPECT_EQ(Equipment().TotalSuccessfulSpins, 11);
}

TEST_F(FortuneSpinTest, AThresholdBelowTwoMakesEveryDrawAForcedSpecial) {
    // A draw is forced once the count plus one reaches the threshold. From a count of 0 that holds
    // for 1 and for anything lower, and since the count returns to 0 each time, the next draw is
    // forced as well.
    for (int threshold : {1, 0, -4}) {
        WheelData().PityThreshold = threshold;
        GiveTokens(3);
        const FortuneBatchResult batch = Service().Spin(FortuneType::Equipment, 3, false);
        ASSERT_TRUE(batch.Success) << threshold;
        for (const FortuneSpinResult& result : batch.Results) {
            EXPECT_EQ(result.SlotIndex, 7) << threshold;
            EXPECT_TRUE(result.IsPity) << threshold;
            EXPECT_EQ(result.PityCountAfterSpin, 0) << threshold;
        }
    }
    // Two is the lowest threshold that leaves room for an ordinary draw: at a count of 0, 0 + 1 is
    // still below it.
    WheelData().PityThreshold = 2;
    EXPECT_EQ(Wheel().PityThreshold(), 2);
}

TEST_F(FortuneSpinTest, AChanceSpecialResetsPityUnforcedAndTheRollPicksTheFirstSlotWhoseSumExceedsIt) {
    // Raising one of eight weights from 1 to 2 makes the total 9 and tells a weighted pick from an
    // even one: the same roll of 0.25 over equal weights would come to 2.0 of 8.
    WheelData().Slots[2]->Weight = 2.0f;
    GiveTokens(2);
    Equipment().PityCount = 30;
    rolls = {0.25, 0.95};  // 2.25 of 9: slot 2 (sums 1, 2, 4); 8.55 of 9: slot 7, the special one
    const FortuneBatchResult batch = Service().Spin(FortuneType::Equipment, 2, false);
    ASSERT_TRUE(batch.Success);
    EXPECT_EQ(batch.Results[0].SlotIndex, 2);
    EXPECT_EQ(batch.Results[0].Slot->SlotId, "eq_s2");
    EXPECT_EQ(batch.Results[0].PityCountAfterSpin, 31);
    EXPECT_EQ(batch.Results[1].SlotIndex, 7);
    // The special slot came from the roll at a count of 31, so it is not marked as pity, yet it
    // resets the count just as a forced one does.
    EXPECT_FALSE(batch.Results[1].IsPity);
    EXPECT_EQ(Equipment().PityCount, 0);
    // In the test wheel slot n pays n + 1 gold, so slots 2 and 7 give 3 and 8.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 3 + 8);
    EXPECT_EQ(Service().GetGuaranteedIn(FortuneType::Equipment), 100);
}

TEST_F(FortuneSpinTest, RefusedSpinsChangeNothing) {
    struct Case {
        const char* label;
        int tokens;
        int count;
        FortuneType type;
        int32_t cost;
        FortuneError error;
    };
    // In the last row the balance is the largest a 32-bit int holds. Cut to 32 bits, the price of
    // 3,000,000,000 would become negative and look affordable, so it has to be computed in a wider
    // type.
    const Case cases[] = {
        {"9 tokens, a 10-spin", 9, 10, FortuneType::Equipment, 1, FortuneError::NotEnoughToken},
        {"the pet wheel does not run", 10, 1, FortuneType::Pet, 1, FortuneError::NotActive},
        {"None", 10, 1, FortuneType::None, 1, FortuneError::NotActive},
        {"no spins", 10, 0, FortuneType::Equipment, 1, FortuneError::InvalidSpinCount},
        // 3 x 1,000,000,000 is past 32 bits: more than any balance holds.
        {"a price past 32 bits", INT32_MAX, 3, FortuneType::Equipment, 1000000000,
         FortuneError::NotEnoughToken},
    };
    for (const Case& c : cases) {
        config->SingleSpinCost = c.cost;
        GiveTokens(c.tokens);
        // The counters are cleared after the setup, so what the checks see can come only from the
        // refused spin.
        saves = 0;
        events.clear();
        const FortuneBatchResult batch = Service().Spin(c.type, c.count, false);
        EXPECT_FALSE(batch.Success) << c.label;
        EXPECT_EQ(batch.Error, c.error) << c.label;
        EXPECT_EQ(Tokens(), c.tokens) << c.label;
        EXPECT_EQ(Equipment().TotalSuccessfulSpins, 0) << c.label;
        EXPECT_EQ(saves, 0) << c.label;
        EXPECT_TRUE(events.empty()) << c.label;
    }
}

TEST_F(FortuneSpinTest, UnfitWheelsRefuseWithInvalidConfigButTheSessionRuns) {
    struct Case {
        const char* label;
        std::function<void(FortuneData&)> spoil;
    };
    const Case cases[] = {
        {"no slots", [](FortuneData& d) { d.Slots.clear(); }},
        {"two specials", [](FortuneData& d) { d.Slots[0]->IsSpecial = true; }},
        {"no special", [](FortuneData& d) { d.Slots[7]->IsSpecial = false; }},
        {"weight 0", [](FortuneData& d) { d.Slots[3]->Weight = 0.0f; }},
        {"no rewards", [](FortuneData& d) { d.Slots[1]->Rewards.clear(); }},
        {"empty slot", [](FortuneData& d) { d.Slots[2].reset(); }},
    };
    for (const Case& c : cases) {
        // A new wheel is built for each case, so a single fault is present at a time and must be
        // enough for the refusal.
        auto wheel = testing::FortuneTestWheel<EquipmentFortuneSO>("eq");
        c.spoil(*wheel->Records[0]);
        EXPECT_FALSE(FortuneService::ValidateData(wheel.get())) << c.label;
    }
    EXPECT_FALSE(FortuneService::ValidateData(nullptr));
    EXPECT_FALSE(FortuneService::ValidateData(std::make_shared<EquipmentFortuneSO>().get())) << "no data";
    // Here the fault goes into the wheel that is running. The spin is refused before tokens are
    // taken, while IsActive stays true: the schedule does not depend on whether the wheel can be
    // spun.
    WheelData().Slots[0]->Weight = -1.0f;
    GiveTokens(5);
    EXPECT_EQ(Service().Spin(FortuneType::Equipment, 1, false).Error, FortuneError::InvalidConfig);
    EXPECT_EQ(Tokens(), 5);
    EXPECT_TRUE(Service().IsActive(FortuneType::Equipment));
}

// Tokens spent on rewards the reward path then refuses would be lost.
TEST_F(FortuneSpinTest, ASpinWhoseRewardsTheRewardPathRefusesSpendsNothing) {
    // All slots get the refused reward, so the outcome does not depend on which ones the two draws
    // land on.
    for (std::optional<FortuneSlotConfig>& slot : WheelData().Slots)
        slot->Rewards = {testing::Reward(RewardType::Equipment, 1, 1001)};
    GiveTokens(5);
    const FortuneBatchResult batch = Service().Spin(FortuneType::Equipment, 2, false);
    EXPECT_EQ(batch.Error, FortuneError::InvalidConfig);
    EXPECT_EQ(Tokens(), 5);
    EXPECT_EQ(Equipment().PityCount, 0);
}

TEST_F(FortuneSpinTest, TheSpinEventReportsTheBatchAndOnlyTheMilestonesItCrossed) {
    GiveTokens(10);
    // The batch moves the total from 8 to 18 and so crosses the milestone at 10 but not the one at
    // 20. Starting pity at 95 puts one forced special among the ten draws, which is enough for the
    // single event to report both flags as yes.
    Equipment().TotalSuccessfulSpins = 8;
    Equipment().PityCount = 95;
    ASSERT_TRUE(Service().Spin(FortuneType::Equipment, 10, false).Success);
    EXPECT_EQ(Sent("liveops_spin", "spin_type"), (std::vector<std::string>{"10"}));
    EXPECT_EQ(Sent("liveops_spin", "is_pity"), (std::vector<std::string>{"yes"}));
    EXPECT_EQ(Sent("liveops_spin", "is_special_hit"), (std::vector<std::string>{"yes"}));
    EXPECT_EQ(Sent("liveops_milestone", "milestone_index"), (std::vector<std::string>{"1"})) << "8 to 18";
    EXPECT_EQ(Sent("liveops_milestone", "action"), (std::vector<std::string>{"reach"}));
}

TEST_F(FortuneSpinTest, OneClaimTakesEveryReachedMilestoneInListOrder) {
    // A total of 25 reaches the milestones at 10 and 20 but not the one at 30. The refusals below
    // differ: an id of this wheel not yet reached, an id this wheel does not have, and a wheel
    // that is not running.
    Equipment().TotalSuccessfulSpins = 25;
    EXPECT_TRUE(Service().HasClaimableMilestone(FortuneType::Equipment));
    RewardList rewards;
    engine::Action action;
    EXPECT_EQ(Service().ClaimMilestone(FortuneType::Equipment, "eq_m30", rewards, action),
              FortuneError::MilestoneNotReady);
    EXPECT_EQ(Service().ClaimMilestone(FortuneType::Equipment, "pet_m10", rewards, action),
              FortuneError::MilestoneNotFound);
    EXPECT_EQ(Service().ClaimMilestone(FortuneType::Pet, "pet_m10", rewards, action),
              FortuneError::NotActive);
    saves = 0;
    // Claiming the second milestone takes the first with it. The rewards come in list order, 10
    // gems and then 20, and one save covers both.
    ASSERT_EQ(Service().ClaimMilestone(FortuneType::Equipment, "eq_m20", rewards, action),
              FortuneError::None);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Quantity, 10);
    EXPECT_EQ(rewards[1]->Quantity, 20);
    EXPECT_EQ(*Equipment().ClaimedMilestoneIds, (std::vector<Text>{"eq_m10", "eq_m20"}));
    ASSERT_TRUE(action) << "the notifications are held back";
    action();
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 30);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Service().IsMilestoneClaimed(FortuneType::Equipment, "eq_m10"));
    EXPECT_FALSE(Service().HasClaimableMilestone(FortuneType::Equipment));
    EXPECT_EQ(Service().ClaimMilestone(FortuneType::Equipment, "eq_m10", rewards, action),
              FortuneError::MilestoneAlreadyClaimed);
    // A single call sends one claim event for each milestone it takes. The refused calls add none,
    // or the list would be longer than two.
    EXPECT_EQ(Sent("liveops_milestone", "action"), (std::vector<std::string>{"claim", "claim"}));
}

// Marking the milestones before a grant the reward path refuses would lose their rewards for good.
TEST_F(FortuneSpinTest, AMilestoneWhoseRewardsTheRewardPathRefusesStaysOpen) {
    // The fault is in the first milestone while the claim names the second. Since one claim takes
    // all that are reached, the bad one makes the whole claim fail and the 20 gems of the good one
    // are not paid either.
    WheelData().Milestones[0]->Rewards = {testing::Reward(RewardType::Equipment, 1, 1001)};
    Equipment().TotalSuccessfulSpins = 25;
    // This has to be a copy and not a reference, because it is compared with the live state after
    // the call.
    const FortuneStateSaveData before = Equipment();
    RewardList rewards;
    engine::Action action;
    saves = 0;
    EXPECT_EQ(Service().ClaimMilestone(FortuneType::Equipment, "eq_m20", rewards, action),
              FortuneError::InvalidConfig);
    EXPECT_EQ(Equipment(), before);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Service().HasClaimableMilestone(FortuneType::Equipment));
}

TEST_F(FortuneSpinTest, SettlementOwesTheReachedUnclaimedMilestonesWithTheirRarity) {
    // A total of 20 is just enough for this milestone. Its second reward has quantity 0 and must
    // not produce a pending row of its own.
    WheelData().Milestones[1]->Rewards = {testing::Reward(RewardType::Equipment, 1, 1001, RarityType::Epic),
                                          testing::Reward(RewardType::Gem, 0)};
    Equipment().TotalSuccessfulSpins = 20;
    Equipment().ClaimedMilestoneIds->push_back("eq_m10");
    now = kFortuneDayD + 3 * testing::kFortuneDay;
    ASSERT_TRUE(Service().Sync());
    ASSERT_EQ(Data().PendingQuestRewards->size(), 1u)
        << "a claimed, an empty and an unreached one owe nothing";
    const FortunePendingRewardSaveData& owed = *(*Data().PendingQuestRewards)[0];
    // The values are matched by position: wheel id, milestone id, reward type, item id, quantity,
    // rarity. The rarity has to be stored with the row because the reward is handed over later
    // from the save data alone.
    EXPECT_EQ(owed, (FortunePendingRewardSaveData{1, "eq_m20", static_cast<int32_t>(RewardType::Equipment),
                                                  1001, 1, static_cast<int32_t>(RarityType::Epic)}));
}

TEST_F(FortuneSpinTest, OverManySeededSpinsEachSlotTakesItsWeightsShare) {
    const std::vector<float> weights{1, 2, 3, 4, 5, 6, 7, 2};
    for (size_t i = 0; i < weights.size(); ++i) WheelData().Slots[i]->Weight = weights[i];
    // With this threshold and a pity count of 0 passed to each draw none is forced, so the special
    // slot's share comes from its weight alone.
    WheelData().PityThreshold = INT32_MAX;
    // A fixed seed makes the run repeatable. The service's roll function refers to this source, so
    // the source is declared first and outlives the service.
    engine::RandomSource source(7);
    FortuneService service(
        config, FortuneRepository([] {}), [this] { return now; }, [&source] { return source.NextDouble(); });
    constexpr int kSpins = 100000;
    std::vector<int> hits(weights.size(), 0);
    for (int i = 0; i < kSpins; ++i) ++hits[static_cast<size_t>(service.ResolveSlotIndex(Wheel(), 0))];
    for (size_t i = 0; i < weights.size(); ++i) {
        const double share = static_cast<double>(hits[i]) / kSpins;
        // The weights add up to 30, so slot 0 expects 1/30, about 0.033, and slot 6 expects 7/30,
        // about 0.233. Over 100,000 draws the standard deviation of a share stays below 0.0014,
        // which leaves the 0.01 margin ample.
        EXPECT_NEAR(share, weights[i] / 30.0, 0.01) << "slot " << i;
    }
}

TEST_F(FortuneSpinTest, DebugSpinsMoveTheSessionCountNeverBelowZeroAndLeavePity) {
    Equipment().PityCount = 12;
    Service().DebugAddSpins(FortuneType::Equipment, 15);
    EXPECT_EQ(Service().GetTotalSpins(FortuneType::Equipment), 15);
    // 15 - 40 would give -25, but the total stops at 0. Pity keeps its 12 and no tokens are handed
    // out, so the debug call does not stand in for real spins.
    Service().DebugAddSpins(FortuneType::Equipment, -40);
    EXPECT_EQ(Service().GetTotalSpins(FortuneType::Equipment), 0);
    EXPECT_EQ(Service().GetPityCount(FortuneType::Equipment), 12);
    EXPECT_EQ(Tokens(), 0);
}

}  // namespace
}  // namespace game
