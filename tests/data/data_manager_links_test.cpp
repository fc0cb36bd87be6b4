/*
 * Checks the save holder with its table of feature links empty, and then that the normal set-up
 * fills that table. The first fixture clears the shared table after the economy fixture has been
 * built and links the features again when it ends, so later tests find them in place.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/feature_links.h"
#include "data/data_manager_links.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/player_prefs.h"
#include "support/await_on_host.h"

namespace game {
namespace {

// The save holder with none of the features above it wired, as a tool or a test may run it.
class UnlinkedDataManagerTest : public testing::EconomyTest {
protected:
    // The table is shared by the whole process, so whatever is cleared here has to be put back by
    // the destructor.
    UnlinkedDataManagerTest() { DataManagerLinks::Get() = {}; }
    ~UnlinkedDataManagerTest() override { LinkFeatures(); }
};

TEST_F(UnlinkedDataManagerTest, EveryStepFallsBackWithoutItsFeature) {
    DataManager::PlayerData->CurrentHeart = 995;
    DataManager::AddEnergy(10, IsSave::No, ActiveEvent::Yes);
    // 995 + 10 would be 1005, and the fallback cap holds it at 999.
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 999);

    DataManager::ChangeResource(ResourceTypes::Gold, 5, ActiveEvent::No, IsSave::No);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 5);

    // A chest reward cannot be claimed without the chest feature, while the gem reward below needs
    // no link.
    EXPECT_FALSE(DataManager::CanClaimRewards(
        {testing::Reward(RewardType::Chest, 1, static_cast<int>(KeyType::Silver))}));
    EXPECT_TRUE(DataManager::CanClaimRewards({testing::Reward(RewardType::Gem, 3)}));

    engine::PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    bool answered = false;
    testing::AwaitOnHost(host_, DataManager::GetPlayerData([&](PlayerData) { answered = true; },
                                                           [&](int64_t) { answered = true; }));
    // With no cloud save linked, the call ends without running either callback.
    EXPECT_FALSE(answered);
}

TEST(FeatureLinksTest, TheSetUpFillsEverySlot) {
    LinkFeatures();
    const DataManagerLinks& links = DataManagerLinks::Get();
    EXPECT_TRUE(links.ResourceBalanceChanged && links.EnergyBalanceChanged && links.UserPropertyChanged &&
                links.PurchaseCountChanged && links.WeekendSaleWeekOf);
    EXPECT_TRUE(links.EnergyHardCap && links.EnergyRecoveryCap && links.EnergyReceived);
    EXPECT_TRUE(links.IsSilentRewardPurchase && links.CanOpenRewardChests && links.OpenRewardChests &&
                links.NewStageReached && links.ResourceEarned && links.VirtualCurrencyEarned &&
                links.RunGoldBonus && links.ConvertReward);
    EXPECT_NE(links.CloudSave, nullptr);
}

}  // namespace
}  // namespace game
