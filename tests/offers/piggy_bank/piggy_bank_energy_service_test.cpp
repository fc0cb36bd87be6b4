/*
 * Checks how the bank collects points, pays out, climbs its tiers and copes with missing data.
 * Energy spent reaches the service as an event once Init has subscribed it, while other tests call
 * CollectProgress directly or write points into the record with Fill. The service is static; the
 * fixture gives it a new record and ladder for each test, and a test can edit the ladder in place
 * through the shared pointer.
 */
#include "offers/piggy_bank/piggy_bank_energy_service.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"
#include "offers/piggy_bank/piggy_bank_fixture.h"

namespace game {
namespace {

using testing::GemTier;
using testing::PiggyBankTest;

// Goes through the event and not the service, so it counts only between Init and Dispose.
void SpendEnergy(int32_t amount) {
    EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{amount, 0});
}

TEST_F(PiggyBankTest, SpentEnergyFillsTheBankUpToItsMaximumAndAFullBankNeitherChangesNorSaves) {
    PiggyBankEnergyService::Init();
    SpendEnergy(60);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 120) << "2 points per energy";
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(SavedRecord().has_value());
    EXPECT_EQ(SavedRecord()->PiggyBankEnergyCurrentPoint, 120) << "saved with the change";

    // 100 energy would add 200 points to the 120, and the sum of 320 is cut to 300. This still
    // counts as one change.
    SpendEnergy(100);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 300) << "stops at the maximum";
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(SavedRecord()->PiggyBankEnergyCurrentPoint, 300);

    // A mark only in memory: a save would carry it to the file.
    Record().PiggyBankEnergyHasShownUnlockPopup = true;
    SpendEnergy(50);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 300);
    EXPECT_EQ(changes, 2) << "no OnChanged at the maximum";
    EXPECT_FALSE(SavedRecord()->PiggyBankEnergyHasShownUnlockPopup) << "no save at the maximum";
}

TEST_F(PiggyBankTest, NothingCountsWhileTheShopIsLockedOrForNothingSpent) {
    PiggyBankEnergyService::Init();
    LockShop();
    SpendEnergy(60);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 0) << "the shop is locked";
    UnlockShop();
    SpendEnergy(0);
    PiggyBankEnergyService::CollectProgress(-5, false);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 0);
    EXPECT_EQ(changes, 0);
    // The shop is open again here, so only the ended subscription can explain that nothing is
    // added.
    PiggyBankEnergyService::Dispose();
    SpendEnergy(60);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 0) << "no longer listening";
}

// A tier without a maximum adds in 64 bits and stops at the top of the 32-bit range, never wrapping.
TEST_F(PiggyBankTest, ABankWithoutMaximumSaturatesInsteadOfWrapping) {
    // A maximum of 0 means no limit. At 1000 points per energy, 5 energy add 5000 to a total just
    // 10 below the top of the range.
    collection->dataGroups = {GemTier(1, 1000, 100, 0)};
    Fill(std::numeric_limits<int32_t>::max() - 10);
    PiggyBankEnergyService::CollectProgress(5, false);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), std::numeric_limits<int32_t>::max());
    // The product is about 2.1 trillion, too large for 32 bits even before it is added.
    PiggyBankEnergyService::CollectProgress(std::numeric_limits<int32_t>::max(), false);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(PiggyBankEnergyService::IsFullProgress()) << "no maximum: full from the minimum on";
    EXPECT_EQ(PayoutQuantities(), std::vector<int32_t>{1000}) << "no maximum pays whole";
}

struct PayoutCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* name;
    int32_t points;
    int32_t quantity;
    // Empty when nothing is paid: an item that rounds to 0 is left out, not listed with quantity
    // 0.
    std::vector<int32_t> paid;
};

class PiggyBankPayoutTest : public PiggyBankTest, public ::testing::WithParamInterface<PayoutCase> {};

// The quantity is multiplied by points / 300. 299 points give 996.67, paid as 997; half of 1 is
// 0.5 and goes to 0, half of 3 is 1.5 and goes to 2.
TEST_P(PiggyBankPayoutTest, PaysInProportionToTheFillRoundedHalfToEven) {
    collection->dataGroups[0].Rewards[0]->Quantity = GetParam().quantity;
    Fill(GetParam().points);
    EXPECT_EQ(PayoutQuantities(), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, PiggyBankPayoutTest,
    ::testing::Values(PayoutCase{"Half", 150, 1000, {500}}, PayoutCase{"OneShort", 299, 1000, {997}},
                      PayoutCase{"Whole", 300, 1000, {1000}}, PayoutCase{"OneAtHalfIsDropped", 150, 1, {}},
                      PayoutCase{"ThreeAtHalfRoundsToTwo", 150, 3, {2}}, PayoutCase{"Empty", 0, 1000, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PiggyBankTest, AClaimBelowTheMinimumFailsAndAFullClaimEmptiesOntoTheNextTierUpToTheLast) {
    Fill(99);
    // Starts with a leftover item, so the test sees that a refused claim empties the list.
    RewardList rewards{std::make_shared<RewardItem>()};
    EXPECT_FALSE(PiggyBankEnergyService::ClaimReward(rewards));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 99);

    // Above the minimum of 100, so the claim is allowed and pays 150 / 300 of 1,000 gems.
    Fill(150);
    ASSERT_TRUE(PiggyBankEnergyService::ClaimReward(rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Quantity, 500);
    EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 2);
    EXPECT_EQ(Record().PiggyBankEnergyCurrentPoint, 0);
    EXPECT_EQ(SavedRecord()->PiggyBankEnergyCurrentTierId, 2) << "saved";

    Fill(1200, 3);
    ASSERT_TRUE(PiggyBankEnergyService::ClaimReward(rewards));
    EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 3) << "the last tier stays";
    EXPECT_EQ(Record().PiggyBankEnergyCurrentPoint, 0);
}

TEST_F(PiggyBankTest, AnUnknownTierIdFallsBackToTheFirstTierAndIsWrittenBack) {
    // Neither 0 nor 42 is the ID of a tier, and the query itself corrects the record.
    for (const int32_t stored : {0, 42}) {
        SCOPED_TRACE(stored);
        Record().PiggyBankEnergyCurrentTierId = stored;
        PiggyBankModel tier;
        ASSERT_TRUE(PiggyBankEnergyService::TryGetCurrentTier(tier));
        EXPECT_EQ(tier.id, 1);
        EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 1);
    }
    EXPECT_EQ(PiggyBankEnergyService::NextTierId(42), 1);
    EXPECT_EQ(PiggyBankEnergyService::NextTierId(1), 2);
    EXPECT_EQ(PiggyBankEnergyService::IndexOfTier(0), -1);
    EXPECT_EQ(PiggyBankEnergyService::MaxPoint(), 300);
}

TEST_F(PiggyBankTest, WithoutRecordOrLadderEveryQueryAnswersSafely) {
    // A ladder that exists but has no tiers. NextTierId then returns the ID it was given, where a
    // filled ladder answers an unknown ID with its first tier.
    PiggyBankEnergyService::SetCollection(std::make_shared<PiggyBankEnergyCollection>());
    PiggyBankModel tier;
    EXPECT_FALSE(PiggyBankEnergyService::TryGetCurrentTier(tier));
    EXPECT_EQ(PiggyBankEnergyService::NextTierId(7), 7);
    PiggyBankEnergyService::CollectProgress(50, false);
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), 0);
    // From here on the record is missing too, so each call has to do without it, and the reset
    // must not raise OnChanged.
    DataManager::PlayerData.reset();
    EXPECT_FALSE(PiggyBankEnergyService::IsFullProgress());
    EXPECT_TRUE(PiggyBankEnergyService::GetCurrentRewards().empty());
    EXPECT_EQ(PiggyBankEnergyService::MaxPoint(), 0);
    PiggyBankEnergyService::ResetAll(true);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace game
