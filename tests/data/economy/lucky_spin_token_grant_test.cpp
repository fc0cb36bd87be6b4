/*
 * Checks lucky spin token grants: the balance each kind raises, the cap at the largest 32-bit
 * integer, and the notices that follow a claim. The fixture listens to three events and writes
 * them into one list, so their order across events can be compared. With each notice it also
 * records the token amount in the save file, which shows whether the save came first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "data/lucky_spin_token_grant_logic.h"
#include "data/save_file_writer.h"

namespace game {
namespace {

using testing::Reward;

class LuckySpinTokenGrantTest : public testing::EconomyTest {
protected:
    LuckySpinTokenGrantTest() {
        GameEventBus::OnLuckySpinTokenChanged += engine::Action::Closure([this] { Tell("token"); });
        GameEventBus::OnLuckySpinDataChanged += engine::Action::Closure([this] { Tell("data"); });
        GameEventBus::OnLuckySpinExchangeTokenChanged += MulticastDelegate<RewardType>::Handler::Closure(
            [this](RewardType type) { Tell("exchange " + std::to_string(static_cast<int>(type))); });
    }
    // The handlers hold this fixture, and the events are static, so they are cleared here once
    // pending writes are done.
    ~LuckySpinTokenGrantTest() override {
        SaveFileWriter::Shared().Drain();
        GameEventBus::OnLuckySpinTokenChanged.Clear();
        GameEventBus::OnLuckySpinDataChanged.Clear();
        GameEventBus::OnLuckySpinExchangeTokenChanged.Clear();
    }
    // Notes the notice with the spin tokens the save file held when it came.
    void Tell(const std::string& what) {
        notices.push_back(what);
        const auto saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        // -1 means that the file gave no lucky spin data, which keeps that case apart from a saved
        // balance of 0. Each notice overwrites the value, so the last one counts.
        savedTokensWhenTold = saved && saved->LuckySpinData ? saved->LuckySpinData->TokenAmount : -1;
    }
    // Needs both a player record and its LuckySpinData to be present.
    static LuckySpinSaveData& Data() { return *DataManager::PlayerData->LuckySpinData; }
    static RewardTransactionResult Claim(const RewardList& rewards) {
        return DataManager::TryClaimReward(rewards, "lucky_spin", "", "lucky_spin");
    }

    std::vector<std::string> notices;
    int savedTokensWhenTold = -1;
};

TEST_F(LuckySpinTokenGrantTest, EachKindLandsInItsOwnBalanceCappedAtTheLargestInt32) {
    struct Case {
        RewardType kind;
        // A pointer to member lets one loop body set and check a different balance for each kind.
        int32_t LuckySpinSaveData::*balance;
    };
    for (const Case& c : {Case{RewardType::SpinToken, &LuckySpinSaveData::TokenAmount},
                          Case{RewardType::EquipmentToken, &LuckySpinSaveData::EquipmentTokenAmount},
                          Case{RewardType::PetToken, &LuckySpinSaveData::PetTokenAmount}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DataManager::PlayerData.emplace();
        // 2147483640 + 10 would pass the largest int32 by 3, so the grant must stop at 2147483647.
        Data().*c.balance = 2147483640;
        ASSERT_TRUE(Claim({Reward(c.kind, 10)}).Granted);
        EXPECT_EQ(Data().*c.balance, 2147483647);
        // Summed in 64 bits so that a wrong second balance shows as a larger total instead of
        // overflowing.
        const int64_t all = int64_t{Data().TokenAmount} + Data().EquipmentTokenAmount + Data().PetTokenAmount;
        EXPECT_EQ(all, 2147483647) << "the other balances stay 0";
    }
    EXPECT_EQ(SpinTokenGrantLogic::SafeAdd(2147483647, 2147483647), 2147483647);
    EXPECT_EQ(SpinTokenGrantLogic::SafeAdd(5, -8), -3) << "no lower cap";
}

TEST_F(LuckySpinTokenGrantTest, AQuantityOfZeroOrLessDoesNothing) {
    EquipmentTokenGrantLogic logic;
    for (int quantity : {0, -4}) {
        RewardGrantContext context("lucky_spin", "", "", 0);
        // Calls the grant logic directly, so the context can be inspected: nothing may be queued
        // for later either.
        logic.Grant(RewardItem{RewardType::EquipmentToken, 0, quantity}, context);
        EXPECT_EQ(Data().EquipmentTokenAmount, 0);
        EXPECT_TRUE(context.DeferredActions().IsEmpty()) << quantity;
    }
}

TEST_F(LuckySpinTokenGrantTest, AGrantBeforeAnyRecordMakesIt) {
    // Removes the lucky spin part of the record, which the grant then has to create.
    DataManager::PlayerData->LuckySpinData.reset();
    ASSERT_TRUE(Claim({Reward(RewardType::EquipmentToken, 7)}).Granted);
    ASSERT_TRUE(DataManager::PlayerData->LuckySpinData);
    LuckySpinSaveData expected;
    expected.EquipmentTokenAmount = 7;
    // Compares the whole structure, so every field but the granted one must have its default
    // value.
    EXPECT_EQ(Data(), expected);
}

TEST_F(LuckySpinTokenGrantTest, TwoSpinTokenRewardsReleaseFourNoticesTogetherAfterTheSave) {
    RewardTransactionResult claim =
        Claim({Reward(RewardType::SpinToken, 2), Reward(RewardType::SpinToken, 3)});
    ASSERT_TRUE(claim.Granted);
    EXPECT_EQ(Data().TokenAmount, 5);
    claim.Deferred();
    EXPECT_TRUE(notices.empty()) << "nothing is told before the save has answered";
    // Stops as soon as any notice has come, so finding all four next shows that they arrived
    // together.
    ASSERT_TRUE(StepUntilSaved([this] { return !notices.empty(); }));
    // Each reward gives its own token and data pair, in claim order; the two are not merged
    // although one claim holds both.
    EXPECT_EQ(notices, (std::vector<std::string>{"token", "data", "token", "data"}));
    EXPECT_EQ(savedTokensWhenTold, 5) << "the save already holds the tokens";
}

}  // namespace
}  // namespace game
