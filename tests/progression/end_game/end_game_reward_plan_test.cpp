// The end-of-run plan: amounts, stage-win gold, multipliers, fortune shares, keys, and the conversion of
// a won campaign run.
#include "progression/end_game/end_game_reward_plan.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "offers/reward_convert/reward_convert_service.h"
#include "progression/end_game/end_game_reward_converter.h"

namespace game {
namespace {

using Line = EndGameRewardPlan::ResourceLine;

// One row of input and the gold line it should give. Only the amount, the credited part and the
// collected part of the expected line are compared; its fortune share is not.
struct PlanAmountCase {
    std::string name;
    float gold;
    int stageGold;
    float runMultiplier;
    float claimMultiplier;
    // The gold line (none: no line).
    std::optional<Line> expected;
};

// The run multiplier raises only the stage gold: 37.5 collected rounds to 38, and 10 * 1.5 adds
// 15, giving 53. The claim multiplier then doubles the sum to 106, but the credited part stays 38
// because that gold was paid once, during the run.
TEST(EndGameRewardPlanTest, GoldLinesAddTheStageGoldTimesBothMultipliers) {
    const PlanAmountCase cases[] = {
        {"plain claim", 37.5f, 10, 1.5f, 1, Line(ResourceTypes::Gold, 53, 38, 0, 38)},
        {"video claim", 37.5f, 10, 1.5f, 2, Line(ResourceTypes::Gold, 106, 38, 0, 38)},
        {"a loss without gold", 0, 0, 1, 1, std::nullopt},
        {"stage gold alone", 0, 10, 1, 1, Line(ResourceTypes::Gold, 10, 0, 0, 0)},
        {"multipliers below 1 read 1", 20, 10, 0.5f, 0, Line(ResourceTypes::Gold, 30, 20, 0, 20)},
        {"negative stage gold reads 0", 20, -5, 1, 1, Line(ResourceTypes::Gold, 20, 20, 0, 20)},
    };
    for (const PlanAmountCase& row : cases) {
        CombatStats stats;
        stats.AddCollectedResource(ResourceTypes::Gold, row.gold, 0);
        // The plan is kept in a local variable because FindResource returns a pointer to a line
        // inside it. The boolean includes the collected gold, and the null converter leaves the
        // amounts unconverted.
        const EndGameRewardPlanPtr plan = EndGameRewardPlan::Build(&stats, row.runMultiplier, row.stageGold,
                                                                   row.claimMultiplier, true, nullptr);
        const Line* gold = plan->FindResource(ResourceTypes::Gold);
        ASSERT_EQ(gold != nullptr, row.expected.has_value()) << row.name;
        // Reaching this with no line means that none was expected, as the assertion above has
        // compared the two. Skipping avoids dereferencing null.
        if (!gold) continue;
        EXPECT_EQ(gold->Amount, row.expected->Amount) << row.name;
        EXPECT_EQ(gold->AlreadyCredited, row.expected->AlreadyCredited) << row.name;
        EXPECT_EQ(gold->Collected, row.expected->Collected) << row.name;
        EXPECT_FALSE(gold->IsConverted()) << row.name;
    }
}

TEST(EndGameRewardPlanTest, OnlyTheStageGoldAndTheDoubledShareAreLeftToClaim) {
    CombatStats stats;
    stats.AddCollectedResource(ResourceTypes::Gold, 37.5f, 0);
    // 53 - 38 = 15, which is exactly the multiplied stage gold. With the claim doubled, 106 - 38 =
    // 68: the 15 twice, and the collected 38 once more.
    EXPECT_EQ(EndGameRewardPlan::Build(&stats, 1.5f, 10, 1, true, nullptr)->Resources().at(0).ClaimAmount(),
              15);
    EXPECT_EQ(EndGameRewardPlan::Build(&stats, 1.5f, 10, 2, true, nullptr)->Resources().at(0).ClaimAmount(),
              68);
    EXPECT_EQ(EndGameRewardPlan::Build(&stats, 1, 0, 1, true, nullptr)->Resources().at(0).ClaimAmount(), 0)
        << "gold collected in the run was paid in the run";
}

TEST(EndGameRewardPlanTest, OtherCurrenciesRoundToEvenAndKeepTheirCollectionOrder) {
    CombatStats stats;
    // 0.4 rounds to 0 and a zero amount creates no line, so the gems, though collected second,
    // stand at index 0.
    stats.AddCollectedResource(ResourceTypes::Ruby, 0.4f, 0);
    stats.AddCollectedResource(ResourceTypes::Gem, 2.5f, 0);
    stats.AddCollectedResource(ResourceTypes::Gold, 4, 0);
    // False leaves the 4 collected gold out, so the gold line comes from the stage gold alone: 10
    // and not 14.
    const EndGameRewardPlanPtr plan = EndGameRewardPlan::Build(&stats, 1, 10, 1, false, nullptr);
    ASSERT_EQ(plan->Resources().size(), 2u) << "0.4 rubies give no line";
    EXPECT_EQ(plan->Resources()[0].ResourceType, ResourceTypes::Gem);
    EXPECT_EQ(plan->Resources()[0].Amount, 2) << "2.5 rounds to the even 2";
    // Gold is the currency paid during the run. Gems have no credited part, so their full amount
    // is still to be claimed.
    EXPECT_EQ(plan->Resources()[0].AlreadyCredited, 0);
    EXPECT_EQ(plan->Resources()[1].ResourceType, ResourceTypes::Gold) << "stage gold comes last";
    EXPECT_EQ(plan->Resources()[1].Amount, 10) << "collected gold left out";
}

TEST(EndGameRewardPlanTest, FortuneSharesAreClampedToTheirAmounts) {
    CombatStats stats;
    // With a claim multiplier of 2 the amount becomes 8, and a share of 9 cannot exceed it. The
    // diamonds show the unclamped case: 10 and 3 become 20 and 6.
    stats.AddCollectedResource(ResourceTypes::Gem, 4, 9);
    stats.AddCollectedResource(ResourceTypes::Diamond, 10, 3);
    // The claim multiplier does not touch keys, so the limit for their share is the plain count: 5
    // is cut to 3.
    stats.AddCollectedKey(KeyType::Silver, 3, 5);
    stats.AddCollectedKey(KeyType::Gold, 2, 0);
    const EndGameRewardPlanPtr plan = EndGameRewardPlan::Build(&stats, 1, 0, 2, true, nullptr);
    EXPECT_EQ(plan->FindResource(ResourceTypes::Gem)->FortuneBonus, 8) << "capped at the amount";
    EXPECT_EQ(plan->FindResource(ResourceTypes::Diamond)->FortuneBonus, 6) << "doubled with the amount";
    ASSERT_EQ(plan->Keys().size(), 2u);
    EXPECT_EQ(plan->Keys()[0].KeyType, KeyType::Silver);
    EXPECT_EQ(plan->Keys()[0].Count, 3) << "keys are never doubled";
    EXPECT_EQ(plan->Keys()[0].FortuneBonus, 3);
    EXPECT_EQ(plan->Keys()[1].Count, 2);
}

TEST(EndGameRewardPlanTest, WithoutStatisticsOnlyTheStageGoldIsPlanned) {
    // Null statistics are accepted and mean that nothing was collected. The stage gold is still
    // doubled, 10 * 2 = 20. Empty() likewise returns a plan object that can be read, not null.
    const EndGameRewardPlanPtr plan = EndGameRewardPlan::Build(nullptr, 1, 10, 2, true, nullptr);
    ASSERT_EQ(plan->Resources().size(), 1u);
    EXPECT_EQ(plan->Resources()[0].Amount, 20);
    EXPECT_TRUE(plan->Keys().empty());
    EXPECT_TRUE(EndGameRewardPlan::Empty()->Resources().empty());
}

// A won campaign run with the conversion table "every 10 gold give 1 gem".
class EndGameRewardConversionTest : public ::testing::Test {
protected:
    // The table is stored in the service's static state, so it applies to every later conversion
    // in the process. The destructor sets it back to null to keep it from reaching other tests.
    EndGameRewardConversionTest() {
        auto table = std::make_shared<RewardConvertCollection>();
        table->dataGroups.push_back(RewardConvertModel{
            RewardType::Gold,
            10,
            {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 1, RarityType::Common})}});
        RewardConvertService::SetCollection(table);
    }
    ~EndGameRewardConversionTest() override { RewardConvertService::SetCollection(nullptr); }

    engine::TestHost host_;
};

TEST_F(EndGameRewardConversionTest, GoldIsReplacedByItsConversion) {
    CombatStats stats;
    stats.AddCollectedResource(ResourceTypes::Gold, 95, 0);
    // Only whole units convert: 95 / 10 gives 9 gems. The remaining 5 gold are not kept as a rest,
    // since the line's amount falls to 0.
    const EndGameRewardPlanPtr plan =
        EndGameRewardPlan::Build(&stats, 1, 0, 1, true, CurrencyEndGameConverter::Instance().get());
    ASSERT_EQ(plan->ConvertedRewards().size(), 1u);
    EXPECT_EQ(*plan->ConvertedRewards()[0], (RewardItem{RewardType::Gem, 0, 9, RarityType::Common}));
    const Line& gold = plan->Resources().at(0);
    EXPECT_EQ(gold.Amount, 0);
    EXPECT_EQ(gold.AmountBeforeConvert, 95);
    EXPECT_TRUE(gold.IsConverted());
    // The claim amount stops at 0 even though the run collected 95 gold. A plain subtraction of a
    // credited part from the new amount of 0 would go negative and take gold from the player.
    EXPECT_EQ(gold.ClaimAmount(), 0);
}

TEST_F(EndGameRewardConversionTest, TheBaseTakesTheGoldBonusAndTheRunMultiplierBackOut) {
    CombatStats stats;
    // A gold multiplier of 0.5 means a bonus of half, so the base divides by 1.5 and not by 0.5.
    // Converting the raw 300 would give 30 gems where 10 are due.
    stats.SetGoldMul(0.5f);
    stats.AddCollectedResource(ResourceTypes::Gold, 300, 0);
    const EndGameRewardPlanPtr plan =
        EndGameRewardPlan::Build(&stats, 2, 0, 1, true, CurrencyEndGameConverter::Instance().get());
    ASSERT_EQ(plan->ConvertedRewards().size(), 1u);
    EXPECT_EQ(plan->ConvertedRewards()[0]->Quantity, 10) << "base 300 / 1.5 / 2 = 100 gold";
}

TEST_F(EndGameRewardConversionTest, CurrenciesWithoutARuleKeepTheirAmount) {
    CombatStats stats;
    stats.AddCollectedResource(ResourceTypes::Gem, 7, 0);
    // 9 is one below the unit of 10, so the rule exists but yields nothing. The gems show the
    // other case, a currency for which the table has no rule at all.
    stats.AddCollectedResource(ResourceTypes::Gold, 9, 0);
    const EndGameRewardPlanPtr plan =
        EndGameRewardPlan::Build(&stats, 1, 0, 1, true, CurrencyEndGameConverter::Instance().get());
    EXPECT_TRUE(plan->ConvertedRewards().empty()) << "9 gold make no whole unit";
    EXPECT_EQ(plan->FindResource(ResourceTypes::Gem)->Amount, 7);
    EXPECT_FALSE(plan->FindResource(ResourceTypes::Gem)->IsConverted());
}

TEST(RewardConvertCollectionTest, ValidationDropsResultsNoGrantPays) {
    RewardConvertCollection table;
    // The first rule mixes one payable result with one of type None and one of quantity 0. The
    // second rule has a single result whose type is outside the known values, so it ends up empty.
    table.dataGroups = {
        RewardConvertModel{
            RewardType::Gold,
            10,
            {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 1, RarityType::Common}),
             std::make_shared<RewardItem>(RewardItem{RewardType::None, 0, 1, RarityType::Common}),
             std::make_shared<RewardItem>(RewardItem{RewardType::Ruby, 0, 0, RarityType::Common})}},
        RewardConvertModel{RewardType::Gem,
                           5,
                           {std::make_shared<RewardItem>(
                               RewardItem{static_cast<RewardType>(99), 0, 1, RarityType::Common})}},
    };
    // Works in place on the table. Results are filtered first and rules afterwards, so from two
    // rules with four results only the gold rule with its gem result remains.
    RewardConvertService::ValidateCollection(table);
    ASSERT_EQ(table.dataGroups.size(), 1u) << "a rule left without results goes";
    ASSERT_EQ(table.dataGroups[0].results.size(), 1u);
    EXPECT_EQ(table.dataGroups[0].results[0]->RewardType, RewardType::Gem);
}

}  // namespace
}  // namespace game
