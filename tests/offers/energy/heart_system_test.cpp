#include "offers/energy/heart_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Energy unlocks with the shop, which a player who finished many runs has.
class HeartSystemTest : public ::testing::Test {
protected:
    HeartSystemTest() {
        hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();
        DataManager::PlayerData.emplace();
    }
    ~HeartSystemTest() override { DataManager::PlayerData.reset(); }

    static void Unlock(int balance, int selectedTier) {
        DataManager::PlayerData->CompletedRunCount = 1000;
        DataManager::PlayerData->CurrentHeart = balance;
        DataManager::PlayerData->SelectedEnergyMultiplierTier = selectedTier;
    }

    engine::TestHost host;
    HeartSystem* hearts = nullptr;
};

TEST_F(HeartSystemTest, WhileLockedRunsAreFreeAndSpendNothing) {
    ASSERT_TRUE(HeartSystem::IsLockHeartSystem());
    DataManager::PlayerData->CurrentHeart = 3;
    int cost = -1;
    float multiplier = 0;
    EXPECT_TRUE(hearts->TryPrepareNewRun(cost, multiplier));
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(multiplier, 1);
    EXPECT_TRUE(hearts->TrySpendEnergy(2));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);

    DataManager::PlayerData.reset();
    EXPECT_FALSE(hearts->TryPrepareNewRun(cost, multiplier)) << "no save record";
    EXPECT_FALSE(hearts->TrySpendEnergy(1));
}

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
          Row{"second tier", 5, 1, true, 2, 2.5f, 1},
          Row{"an index past the tiers is clamped and stored", 100, 9, true, 10, 25.0f, 4},
          Row{"nothing to pay with", 0, 0, false, 0, 1.0f, 0}}) {
        Unlock(row.balance, row.selected);
        int cost = -1;
        float multiplier = 0;
        EXPECT_EQ(hearts->TryPrepareNewRun(cost, multiplier), row.prepared) << row.what;
        EXPECT_EQ(cost, row.cost) << row.what;
        EXPECT_EQ(multiplier, row.multiplier) << row.what;
        EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, row.storedAfter) << row.what;
        EXPECT_EQ(DataManager::PlayerData->CurrentHeart, row.balance) << "preparing spends nothing";
    }
}

TEST_F(HeartSystemTest, SpendingBelowTheRecoveryCapStartsTheClockOnce) {
    Unlock(6, 0);
    EXPECT_FALSE(hearts->TrySpendEnergy(7));
    EXPECT_FALSE(hearts->TrySpendEnergy(0));
    EXPECT_TRUE(hearts->TrySpendEnergy(1));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 5);
    EXPECT_EQ(DataManager::PlayerData->LastEnergyConsumeTimeString.value_or(""), "") << "still at the cap";

    EXPECT_TRUE(hearts->TrySpendEnergy(2));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    EXPECT_NE(DataManager::PlayerData->LastEnergyConsumeTimeString.value_or(""), "");
    DataManager::PlayerData->LastEnergyConsumeTimeString = "2001-01-01 00:00:00";
    EXPECT_TRUE(hearts->TrySpendEnergy(1));
    EXPECT_EQ(DataManager::PlayerData->LastEnergyConsumeTimeString.value_or(""), "2001-01-01 00:00:00")
        << "a spend below the cap leaves the running clock";
}

TEST_F(HeartSystemTest, CompletedRunsCountUpToTheUnlockWins) {
    hearts->HeartConfig->EnergyUnlockClaimedWins = 2;
    for (int run = 0; run < 3; ++run) hearts->RecordCompletedRun();
    EXPECT_EQ(DataManager::PlayerData->EnergyClaimedWinCount, 2);
}

TEST_F(HeartSystemTest, APassDeductionShortensTheIntervalToNoLessThanAMinute) {
    hearts->HeartConfig->RecoverTime = 360;
    const struct {
        int deduction;
        int interval;
    } cases[] = {{120, 240}, {0, 360}, {-50, 360}, {340, 60}, {1000, 60}};
    EXPECT_EQ(hearts->BaseRecoverTime(), 360);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deduction);
        EXPECT_EQ(hearts->ApplyRecoverTimeDeduction(c.deduction), c.interval);
    }
    hearts->HeartConfig->RecoverTime = 0;
    EXPECT_EQ(hearts->BaseRecoverTime(), 1) << "at least a second";
    hearts->HeartConfig.reset();
    EXPECT_EQ(hearts->BaseRecoverTime(), 1800) << "no configuration";
}

}  // namespace
}  // namespace game
