/*
 * Checks how a spin picks its slot, charges tokens, moves the pity count and pays out, and that a
 * refused spin leaves the save as it was. Tests through the service put the wheel in the rotation
 * before StartSession, give tokens, script the draws with rolls where the slot matters, and then
 * compare the batch result with the save. The two statistical tests at the end skip the service
 * object and call the static ChooseSlot with a seeded generator, keeping the miss count
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include <array>

#include "engine/platform/random.h"
#include "events/lucky_spin/lucky_spin_fixture.h"

namespace game {
namespace {

using testing::LuckySpinTestWheel;

class LuckySpinSpinTest : public testing::LuckySpinTest {
protected:
    // Call it before StartSession, which takes the session's wheel from the rotation. With a
    // single wheel the choice can fall on no other.
    void UseWheel(std::shared_ptr<LuckySpinWheelSO> wheel) { config->RotationOrder = {std::move(wheel)}; }
    void GiveTokens(int tokens) { Data().TokenAmount = tokens; }
    // Needs the pity record of w1, which exists once a session on that wheel has started. The
    // reference leads into the live save, so tests can set the count as well as read it.
    int32_t& Miss() { return (*Data().WheelPityDataById->Find("w1"))->ConsecutiveMissCount; }
};

TEST_F(LuckySpinSpinTest, TheRollFallsInTheFirstSlotWhoseRunningSumExceedsIt) {
    UseWheel(LuckySpinTestWheel("w1", {1, 1, 2, 1, 1, 1, 1, 2}));
    StartSession();
    GiveTokens(5);
    // The weights add up to 10, so a draw of 0.2 becomes a roll of 2.0. The running sums are 1, 2,
    // 4 and so on, and 4 is the first one greater than the roll.
    rolls = {0.2};
    const LuckySpinBatchResult batch = Service().SpinOne();
    ASSERT_TRUE(batch.Success);
    EXPECT_EQ(batch.Results[0].SlotIndex, 2) << "roll 2.0 is not below 2 but below 4";
    EXPECT_EQ(batch.Results[0].Slot.SlotId, "w1_s2");
    EXPECT_EQ(Session().LastResultSlotId, "w1_s2");
    EXPECT_EQ(Session().TotalSuccessfulSpins, 1);
    EXPECT_EQ(Data().TokenAmount, 4);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"token", "data"}));
}

TEST_F(LuckySpinSpinTest, PityForcesTheSpecialSlotAfterThresholdMinusOneMisses) {
    StartSession();
    GiveTokens(20);
    // The threshold is 100, so 99 misses are one short of it. A draw of 0.0 would otherwise pick
    // slot 0, so landing on slot 7 shows that pity overrode the draw and reset the count.
    Miss() = 99;
    rolls = {0.0};
    LuckySpinBatchResult one = Service().SpinOne();
    EXPECT_EQ(one.Results[0].SlotIndex, 7);
    EXPECT_EQ(one.Results[0].PityCountAfterSpin, 0);

    // Four misses raise the count from 95 to 99, the fifth spin is forced and resets it, and five
    // more misses bring it to 5. The count must therefore be carried from spin to spin within the
    // batch.
    Miss() = 95;
    rolls.assign(10, 0.0);
    const LuckySpinBatchResult ten = Service().Spin(10, false);
    std::vector<int32_t> after;
    for (const LuckySpinResult& result : ten.Results) after.push_back(result.PityCountAfterSpin);
    EXPECT_EQ(after, (std::vector<int32_t>{96, 97, 98, 99, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ten.Results[4].SlotIndex, 7) << "forced by its fifth";
    EXPECT_EQ(Miss(), 5);
    EXPECT_EQ(saves, 2) << "one save per batch";
}

TEST_F(LuckySpinSpinTest, UnfitWheelsRefuseWithInvalidConfigAndChangeNothing) {
    // Each row breaks one rule in a wheel that is otherwise valid, so a failure points to the rule
    // named by its label.
    struct Case {
        const char* label;
        std::function<void(LuckySpinWheelSO&)> spoil;
    };
    const Case cases[] = {
        {"seven slots", [](LuckySpinWheelSO& w) { w.Slots.pop_back(); }},
        {"two specials", [](LuckySpinWheelSO& w) { w.Slots[0]->IsSpecial = true; }},
        {"weight 0", [](LuckySpinWheelSO& w) { w.Slots[3]->Weight = 0.0f; }},
        {"no rewards", [](LuckySpinWheelSO& w) { w.Slots[1]->Rewards.clear(); }},
        {"empty slot", [](LuckySpinWheelSO& w) { w.Slots[2].reset(); }},
        {"blank id", [](LuckySpinWheelSO& w) { w.WheelId = "  "; }},
        {"pity 0", [](LuckySpinWheelSO& w) { w.PityThreshold = 0; }},
    };
    for (const Case& c : cases) {
        auto wheel = LuckySpinTestWheel("w1");
        c.spoil(*wheel);
        EXPECT_FALSE(LuckySpinService::ValidateWheelRuntime(wheel.get())) << c.label;
    }
    // Repeats one of the cases through the service, to show that spinning itself refuses such a
    // wheel and not just the validation call.
    auto wheel = LuckySpinTestWheel("w1");
    wheel->Slots.pop_back();
    UseWheel(wheel);
    StartSession();
    GiveTokens(5);
    // Copied after the session and tokens are set up, so the comparison covers only what the spin
    // did.
    const LuckySpinSaveData before = Data();
    EXPECT_EQ(Service().SpinOne().Error, LuckySpinError::InvalidConfig);
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(saves, 0);
}

TEST_F(LuckySpinSpinTest, ASpinWhoseRewardsTheRewardPathRefusesSpendsNothing) {
    auto wheel = LuckySpinTestWheel("w1");
    // Each slot gets the same refused reward, so the outcome does not depend on which one is
    // drawn.
    for (std::optional<LuckySpinSlotConfig>& slot : wheel->Slots)
        slot->Rewards = {testing::Reward(RewardType::Equipment, 1, 1001)};
    UseWheel(wheel);
    StartSession();
    GiveTokens(5);
    const LuckySpinSaveData before = Data();
    EXPECT_EQ(Service().SpinOne().Error, LuckySpinError::InvalidConfig);
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(saves, 0);
}

TEST_F(LuckySpinSpinTest, TheTokenPriceDecidesWhetherABatchSpins) {
    struct Case {
        const char* label;
        int32_t cost;
        int32_t tokens;
        int32_t count;
        LuckySpinError error;
        int32_t tokensAfter;
    };
    // The price is cost times count. In the fourth row 2^30 times 4 is 2^32, which would wrap to 0
    // in 32 bits and pass as a free batch. In the last row 2^30 still fits and leaves
    // 1,073,741,823 tokens.
    const Case cases[] = {
        {"nine tokens, ten spins", 1, 9, 10, LuckySpinError::NotEnoughToken, 9},
        {"free spins", 0, 0, 3, LuckySpinError::None, 0},
        {"count 0", 1, 9, 0, LuckySpinError::InvalidSpinCount, 9},
        // The price is counted in 64 bits: past the 32-bit range it is more than any balance.
        {"price past 32 bits", 1 << 30, INT32_MAX, 4, LuckySpinError::NotEnoughToken, INT32_MAX},
        {"price at the 32-bit edge", 1 << 30, INT32_MAX, 1, LuckySpinError::None, INT32_MAX - (1 << 30)},
    };
    StartSession();
    for (const Case& c : cases) {
        config->SingleSpinCost = c.cost;
        GiveTokens(c.tokens);
        // The rows share one session, so its spin total keeps growing and only the difference made
        // by this row is compared.
        const int spinsBefore = Session().TotalSuccessfulSpins;
        const LuckySpinBatchResult batch = Service().Spin(c.count, false);
        EXPECT_EQ(batch.Error, c.error) << c.label;
        EXPECT_EQ(Data().TokenAmount, c.tokensAfter) << c.label;
        EXPECT_EQ(Session().TotalSuccessfulSpins - spinsBefore, batch.Success ? c.count : 0) << c.label;
        // The product is formed only for batches that succeeded, since in the fourth row it would
        // overflow an int.
        if (batch.Success) {
            EXPECT_EQ(batch.TokenCost, c.cost * c.count) << c.label;
        }
    }
}

TEST_F(LuckySpinSpinTest, DeferredNotificationsComeBackAsOneAction) {
    StartSession();
    GiveTokens(3);
    const LuckySpinBatchResult batch = Service().Spin(3, true);
    ASSERT_TRUE(batch.Success);
    // Deferring holds back only the reward notification: the token and data events have already
    // been raised before the returned action runs.
    EXPECT_EQ(events, (std::vector<std::string>{"token", "data"}));
    if (batch.RewardChangedAction) batch.RewardChangedAction();
    EXPECT_EQ(Service().GetGuaranteedIn(), 100 - Service().GetPityCount());
}

TEST_F(LuckySpinSpinTest, ASpinAfterTheSessionEndedSpinsTheNextWheel) {
    StartSession();
    GiveTokens(1);
    // This is exactly the session's end, and no EnsureCurrentSession call follows, so the spin
    // itself has to move on to the next session before it draws.
    now += testing::kLuckySpinDuration;
    const LuckySpinBatchResult batch = Service().SpinOne();
    ASSERT_TRUE(batch.Success);
    EXPECT_EQ(batch.Results[0].Slot.SlotId.substr(0, 2), "w2");
}

// Shares of 100,000 seeded draws, pity out of reach, follow the weights within one percentage point. The
// choice is drawn in a tight loop: a spin's own grant and save would make this slow.
TEST_F(LuckySpinSpinTest, SeededDrawsFollowTheWeights) {
    const std::vector<float> weights{3, 2, 2, 2, 1.5f, 1, 1, 0.5f};
    const auto wheel = LuckySpinTestWheel("w1", weights);
    engine::RandomSource random(7);
    constexpr int kDraws = 100'000;
    std::array<int, 8> hits{};
    // The miss count is passed as 0 each time, so pity never forces a slot and only the weights
    // decide.
    for (int i = 0; i < kDraws; ++i)
        ++hits[static_cast<size_t>(LuckySpinService::ChooseSlot(*wheel, 0, random.NextDouble()))];
    // The weights add up to 13, so slot 0 with weight 3 should take about 23.1 percent of the
    // draws, give or take one point.
    for (size_t i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(100.0 * hits[i] / kDraws, 100.0 * weights[i] / 13.0, 1.0) << "slot " << i;
}

TEST_F(LuckySpinSpinTest, SeededDrawsNeverMissMoreThanThresholdMinusOneInARow) {
    // The special slot has 0.01 of a total weight of 70.01, about one draw in 7,000, so nearly all
    // specials must come from pity.
    auto wheel = LuckySpinTestWheel("w1", {10, 10, 10, 10, 10, 10, 10, 0.01f});
    wheel->PityThreshold = 20;
    engine::RandomSource random(11);
    int miss = 0;
    int longest = 0;
    int specials = 0;
    for (int i = 0; i < 10'000; ++i) {
        const int32_t slot = LuckySpinService::ChooseSlot(*wheel, miss, random.NextDouble());
        // Keeps the count by the same rule as the service: back to 0 on the special slot, one more
        // on any other.
        miss = (*wheel->Slots[static_cast<size_t>(slot)]).IsSpecial ? 0 : miss + 1;
        specials += miss == 0 ? 1 : 0;
        longest = std::max(longest, miss);
    }
    // Equality checks both sides: a run of 19 misses does occur, and the twentieth draw is never
    // another miss.
    EXPECT_EQ(longest, 19);
    // With a special at least once in each 20 draws, 10,000 draws hold 500 or more.
    EXPECT_GE(specials, 10'000 / 20);
}

}  // namespace
}  // namespace game
