// Runs: what a run costs at the chosen tier, spending and its events, the lock, and the unlock.
#include "offers/energy/heart_system.h"

#include <gtest/gtest.h>

#include "heart_system_fixture.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

using HeartSystemTest = testing::HeartSystemFixture;

// The record holds 3 hearts and tier 4, yet the lock overrides both: the run costs 0 at times 1,
// and a spend of 50 succeeds without touching the 3. Callers can therefore use the same prepare
// and spend calls before and after the unlock.
TEST_F(HeartSystemTest, WhileLockedRunsAreFreeAtTimesOneAndSpendNothing) {
    ASSERT_TRUE(HeartSystem::IsLockHeartSystem());
    DataManager::PlayerData->CurrentHeart = 3;
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 4;
    // Starting values that differ from the expected 0 and 1 prove that the call wrote both
    // results.
    int cost = -1;
    float multiplier = 0;
    EXPECT_TRUE(hearts->TryPrepareNewRun(cost, multiplier));
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(multiplier, 1);
    EXPECT_TRUE(HeartSystem::CanSpendEnergy(50));
    EXPECT_TRUE(hearts->TrySpendEnergy(50));
    EXPECT_EQ(Balance(), 3);
    EXPECT_TRUE(hearts->CanSelectMultiplierTier(4));
    EXPECT_FALSE(hearts->CanClaimRewardedEnergy());
    EXPECT_TRUE(texts.empty()) << "no countdown while locked";

    // A missing record is not the same as a lock. The calls that were free a moment ago now
    // refuse, and even tier 0, which the configuration has, cannot be selected.
    DataManager::PlayerData.reset();
    EXPECT_FALSE(hearts->TryPrepareNewRun(cost, multiplier)) << "no save record";
    EXPECT_FALSE(hearts->TrySpendEnergy(1));
    EXPECT_FALSE(hearts->IsHeartFull());
    EXPECT_FALSE(hearts->TrySelectMultiplierTier(0));
}

// Two separate limits apply to a tier: the balance needed to choose it and the energy it costs.
// The second tier costs 2 but needs a balance of 5, so a balance of 4 is refused although it could
// pay. An index outside the table is first clamped to 0 to 4 and written back, and only then
// judged, so index 9 becomes 4 even for a player holding 3. A refusal hands out cost 0 and
// multiplier 1 and leaves the clamped choice stored.
TEST_F(HeartSystemTest, TheSelectedTierSetsCostAndMultiplierWhenThePlayerCanChooseAndPayIt) {
    struct Row {
        const char* what;
        int balance;
        int selected;
        bool prepared;
        int cost;
        float multiplier;
        int storedAfter;
    };
    for (const Row& row :
         {Row{"first tier", 1, 0, true, 1, 1.0f, 0}, Row{"second tier needs 5", 4, 1, false, 0, 1.0f, 1},
          Row{"balance 12: the second tier", 12, 1, true, 2, 2.5f, 1},
          Row{"balance 12: the third tier needs 15", 12, 2, false, 0, 1.0f, 2},
          Row{"index 9 runs at the fifth tier", 100, 9, true, 10, 25.0f, 4},
          Row{"index 9 is stored as 4 even when refused", 3, 9, false, 0, 1.0f, 4},
          Row{"a negative index runs at the first tier", 3, -2, true, 1, 1.0f, 0},
          Row{"nothing to pay with", 0, 0, false, 0, 1.0f, 0}}) {
        Unlock(row.balance);
        DataManager::PlayerData->SelectedEnergyMultiplierTier = row.selected;
        int cost = -1;
        float multiplier = 0;
        // The loop expects rather than asserts, so one failing row does not hide the others.
        EXPECT_EQ(hearts->TryPrepareNewRun(cost, multiplier), row.prepared) << row.what;
        EXPECT_EQ(cost, row.cost) << row.what;
        EXPECT_EQ(multiplier, row.multiplier) << row.what;
        EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, row.storedAfter) << row.what;
        EXPECT_EQ(Balance(), row.balance) << "preparing spends nothing";
    }
    // With 12, tier 1 (needs 5) is open and tier 2 (needs 15) is not. Index 5 is refused here,
    // where preparing a run would clamp it.
    Unlock(12);
    EXPECT_TRUE(hearts->CanSelectMultiplierTier(0));
    EXPECT_TRUE(hearts->CanSelectMultiplierTier(1));
    EXPECT_FALSE(hearts->CanSelectMultiplierTier(2));
    EXPECT_FALSE(hearts->CanSelectMultiplierTier(5));

    // The balance of 12 is still there, so the refusal comes from the empty table alone. It is not
    // treated as a free run, unlike the locked state.
    hearts->HeartConfig->EnergyMultiplierTiers.clear();
    int cost = -1;
    float multiplier = 0;
    EXPECT_FALSE(hearts->TryPrepareNewRun(cost, multiplier)) << "no tiers refuse runs while unlocked";
}

// Storing a choice checks the index only. Tier 4 is accepted at balance 0 because the balance is
// checked later, when a run is prepared, and a refused index leaves the earlier choice in place.
TEST_F(HeartSystemTest, ATierIsStoredOnlyWhenItExistsWhateverItCosts) {
    Unlock(0);
    EXPECT_TRUE(hearts->TrySelectMultiplierTier(4));
    EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, 4);
    EXPECT_FALSE(hearts->TrySelectMultiplierTier(5));
    EXPECT_FALSE(hearts->TrySelectMultiplierTier(-1));
    EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, 4);
    ASSERT_NE(hearts->GetMultiplierTier(4), nullptr);
    EXPECT_EQ(hearts->GetMultiplierTier(4)->EnergyCost, 10);
    EXPECT_EQ(hearts->GetMultiplierTier(5), nullptr);
    EXPECT_EQ(hearts->MultiplierTierCount(), 5);

    hearts->ResetSelectedMultiplier(IsSave::No);
    EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, 0);
    // The stored index is 0 again, but without a configuration there is no tier behind it, so
    // callers must expect null from the selected tier.
    hearts->HeartConfig.reset();
    EXPECT_EQ(hearts->MultiplierTierCount(), 0);
    EXPECT_EQ(hearts->GetSelectedMultiplierTier(), nullptr);
}

// The clock marks the start of recovery, so it is set when a spend takes the balance from the cap
// of 5 or more to below it. From 6, spending 1 leaves 5 and nothing to recover, while spending 2
// leaves 4 and stamps the present time. From 4 the clock is already running, and restarting it
// would throw away the ten minutes gathered since 07:50.
TEST_F(HeartSystemTest, SpendsFromTheCapStartTheClockOnlyWhenTheyLeaveItAndEachDecreaseIsAnnounced) {
    struct Row {
        const char* what;
        int balance;
        int spend;
        const char* clockBefore;
        int balanceAfter;
        bool clockIsNow;
    };
    const char* kOldClock = "2027-01-05 07:50:00";
    for (const Row& row : {Row{"6 less 1 stays at the cap: no clock", 6, 1, "", 5, false},
                           Row{"6 less 2 leaves the cap: the clock starts", 6, 2, "", 4, true},
                           Row{"4 less 1 keeps the running clock", 4, 1, kOldClock, 3, false}}) {
        Unlock(row.balance);
        SetClock(row.clockBefore);
        // Emptied for each row, so the size of 1 below counts this spend alone.
        deducted.clear();
        ASSERT_TRUE(hearts->TrySpendEnergy(row.spend)) << row.what;
        EXPECT_EQ(Balance(), row.balanceAfter) << row.what;
        EXPECT_EQ(Clock(), row.clockIsNow ? std::string("2027-01-05 08:00:00") : std::string(row.clockBefore))
            << row.what;
        ASSERT_EQ(deducted.size(), 1u) << row.what;
        EXPECT_EQ(deducted[0].Amount, row.spend) << row.what;
        EXPECT_EQ(deducted[0].BalanceAfter, row.balanceAfter) << row.what;
    }
    // The last row left a balance of 3. A spend of zero is refused rather than passed as a free
    // success.
    EXPECT_FALSE(HeartSystem::CanSpendEnergy(0));
    EXPECT_FALSE(hearts->TrySpendEnergy(0));
    EXPECT_FALSE(hearts->TrySpendEnergy(4)) << "holding 3";

    deducted.clear();
    DataManager::ChangeHeart(2, IsSave::No);
    DataManager::AddEnergy(2, IsSave::No, ActiveEvent::Yes);
    EXPECT_TRUE(deducted.empty()) << "a gain raises none";
}

TEST_F(HeartSystemTest, TheRunThatUnlocksTheShopLiftsTheBalanceToTheBaseCapOnce) {
    DataManager::PlayerData->CurrentHeart = 2;
    // The threshold is read from the service, so the test keeps standing on both sides of it if
    // the number changes.
    const int unlockRuns = ProgressionBarService::GetShopUnlockCompletedRuns();
    DataManager::PlayerData->CompletedRunCount = unlockRuns - 1;
    ASSERT_TRUE(HeartSystem::IsLockHeartSystem());
    hearts->RecordCompletedRun();
    EXPECT_EQ(Balance(), 2) << "still locked";

    DataManager::PlayerData->CompletedRunCount = unlockRuns;
    // The unlock itself lifts the balance from 2 to 5, before another run is recorded.
    ASSERT_TRUE(ProgressionBarService::TryUnlockShopByCompletedRuns());
    EXPECT_FALSE(HeartSystem::IsLockHeartSystem());
    EXPECT_EQ(Balance(), 5);
    EXPECT_GE(DataManager::PlayerData->MaxHeart, 5);
    hearts->RecordCompletedRun();
    EXPECT_EQ(Balance(), 5);
    // Both RecordCompletedRun calls count, the one made while locked included; the unlock adds
    // none.
    EXPECT_EQ(DataManager::PlayerData->EnergyClaimedWinCount, 2);
}

// The first fill sets the balance to the cap rather than only raising it: 8 becomes 5. The loss of
// 3 goes out as a DeductEnergy event, so listeners hear of it as they do of a spend.
TEST_F(HeartSystemTest, TheFirstFillSetsABalanceAboveTheCapDownThroughTheAnnouncedDecrease) {
    DataManager::PlayerData->CurrentHeart = 8;
    DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
    ASSERT_TRUE(ProgressionBarService::InitializeHeartEnergyFromProgression());
    EXPECT_EQ(Balance(), 5);
    ASSERT_EQ(deducted.size(), 1u);
    EXPECT_EQ(deducted[0].Amount, 3);
    EXPECT_EQ(deducted[0].BalanceAfter, 5);
    EXPECT_FALSE(ProgressionBarService::InitializeHeartEnergyFromProgression()) << "once per player";
}

TEST_F(HeartSystemTest, CompletedRunsCountUpToTheUnlockWinsAndOldSavesAreMigrated) {
    hearts->HeartConfig->EnergyUnlockClaimedWins = 2;
    // Three runs against a limit of 2: the counter stops at the limit.
    for (int run = 0; run < 3; ++run) hearts->RecordCompletedRun();
    EXPECT_EQ(DataManager::PlayerData->EnergyClaimedWinCount, 2);

    // A record with no counted wins but with level progress gets its count from that progress. The
    // result of 1 is below the limit of 2 still in force, so it is not simply the limit.
    DataManager::PlayerData->EnergyClaimedWinCount = 0;
    DataManager::PlayerData->LevelProgress = 2;
    hearts->OnValidatePlayerData();
    EXPECT_EQ(DataManager::PlayerData->EnergyClaimedWinCount, 1);
}

// The stored maximum is raised from 1 to the base cap of 5, but the balance is bounded by 0 and
// the hard cap of 999. A balance above the recovery cap is thus valid and survives loading.
TEST_F(HeartSystemTest, ValidationRaisesTheStoredCapAndClampsTheBalanceIntoTheHardCap) {
    DataManager::PlayerData->MaxHeart = 1;
    DataManager::PlayerData->CurrentHeart = 5000;
    hearts->OnValidatePlayerData();
    EXPECT_EQ(DataManager::PlayerData->MaxHeart, 5);
    EXPECT_EQ(Balance(), 999);
    DataManager::PlayerData->CurrentHeart = -4;
    hearts->OnValidatePlayerData();
    EXPECT_EQ(Balance(), 0);
}

// These getters answer without a configuration, so callers need no null check of their own. The
// multiplier tiers have no such fallback.
TEST_F(HeartSystemTest, WithoutAConfigurationTheFallBacksApply) {
    hearts->HeartConfig.reset();
    EXPECT_EQ(hearts->BaseRecoveryCap(), 5);
    EXPECT_EQ(hearts->BaseRecoverTime(), 1800);
    EXPECT_EQ(hearts->EnergyHardCap(), 999);
    EXPECT_EQ(hearts->EnergyUnlockClaimedWins(), 5);
    EXPECT_EQ(hearts->RewardedEnergyAmount(), 1);
    EXPECT_EQ(hearts->RewardedEnergyDailyLimit(), 2);
    EXPECT_EQ(hearts->RewardedEnergyAdsCooldownHours(), 4);
}

}  // namespace
}  // namespace game
