#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_chest_rewards.h"
#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_view_logic.h"
#include "config/economy/chest_config_so.h"
#include "config/stage_config.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

using testing::Reward;

struct AmountCase {
    RewardType type;
    int32_t itemId;
    float amount;
    int32_t quantity;
    RarityType rarity;
};

class ChallengeRewardEntryTest : public ::testing::TestWithParam<AmountCase> {};

// Halves round to even; a rarity shard's item id is its rarity; an amount that is not a number, or out of
// range, gives a defined quantity.
TEST_P(ChallengeRewardEntryTest, BecomesARewardItem) {
    const AmountCase& param = GetParam();
    const RewardItem item = ChallengeRewardEntry{param.type, param.itemId, param.amount}.ToRewardItem();
    EXPECT_EQ(item, (RewardItem{param.type, param.itemId, param.quantity, param.rarity}));
}

INSTANTIATE_TEST_SUITE_P(Amounts, ChallengeRewardEntryTest,
                         ::testing::Values(AmountCase{RewardType::Gem, 0, 2.5f, 2, RarityType::Common},
                                           AmountCase{RewardType::Gem, 0, 3.5f, 4, RarityType::Common},
                                           AmountCase{RewardType::Chest, 1, 2.4f, 2, RarityType::Common},
                                           AmountCase{RewardType::RarityShard, 3, 5, 5, RarityType::Epic},
                                           AmountCase{RewardType::Gem, 0, NAN, 0, RarityType::Common},
                                           AmountCase{RewardType::Gem, 0, 1e30f, 2000000000,
                                                      RarityType::Common}));

TEST(ChallengeConfigTest, TryGetDifficultyFindsTheFirstPositiveMatch) {
    ChallengeConfigSO config;
    config.Difficulties.resize(3);
    config.Difficulties[0].Difficulty = 0;
    config.Difficulties[1].Difficulty = 2;
    config.Difficulties[2].Difficulty = 2;
    const ChallengeDifficultyConfig* entry = nullptr;
    EXPECT_FALSE(config.TryGetDifficulty(0, entry));
    EXPECT_FALSE(config.TryGetDifficulty(1, entry));
    EXPECT_EQ(entry, nullptr);
    ASSERT_TRUE(config.TryGetDifficulty(2, entry));
    EXPECT_EQ(entry, &config.Difficulties[1]);
}

TEST(ChallengeViewLogicTest, TheFactoryMakesOneLogicPerTypeReadingItsRungs) {
    auto config = std::make_shared<ChallengeConfigSO>();
    config->Difficulties.resize(1);
    config->Difficulties[0].Difficulty = 1;
    config->Difficulties[0].Rewards = {{RewardType::Gem, 0, 1}};
    config->Difficulties[0].BonusRewards = {{RewardType::Gold, 0, 2}, {RewardType::Gem, 0, 3}};
    for (const ChallengeType type : {ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet}) {
        std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewLogicFactory::Get(type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->type, type);
        EXPECT_TRUE(view->GetRewards(1).empty()) << "rewards without configuration";
        view->SetUpData(config);
        EXPECT_EQ(view->GetRewards(1).size(), 1u);
        EXPECT_EQ(view->GetBonusRewards(1).size(), 2u);
        EXPECT_TRUE(view->GetRewards(2).empty());
    }
    EXPECT_EQ(ChallengeViewLogicFactory::Get(ChallengeType::None), nullptr);
}

// A saved player; a silver chest that always drops 7 rubies, a gold chest without drops.
class ChallengeChestRewardsTest : public testing::EconomyTest {
protected:
    ChallengeChestRewardsTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        ChestTypeConfig silver;
        silver.KeyType = KeyType::Silver;
        silver.RubyMin = 7;
        silver.RubyMax = 7;
        silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 1}};
        ChestTypeConfig gold;
        gold.KeyType = KeyType::Gold;
        holder.ChestConfigSO->ChestTypes = {silver, gold};
    }
};

// Non-chests pass through; chests are summed per key; a roll is kept; a roll of nothing keeps the chest.
TEST_F(ChallengeChestRewardsTest, ResolveSumsRollsOnceAndKeepsEmptyRollsAsChests) {
    const RewardList source{Reward(RewardType::Chest, 2, 0),
                            Reward(RewardType::Gem, 5),
                            Reward(RewardType::Chest, 1, 0),
                            Reward(RewardType::Chest, 3, 1),
                            nullptr,
                            Reward(RewardType::Chest, 1, 9)};
    RolledChestMap rolled;
    RewardList results;
    ChallengeChestRewards::Resolve(source, results, rolled);
    std::vector<RewardItem> values;
    for (const RewardItemPtr& item : results) values.push_back(*item);
    const RewardItem ruby{RewardType::Ruby, 0, 7, RarityType::Common};
    EXPECT_EQ(values, (std::vector<RewardItem>{{RewardType::Gem, 0, 5, RarityType::Common},
                                               {RewardType::Chest, 9, 1, RarityType::Common},
                                               ruby,
                                               ruby,
                                               ruby,
                                               {RewardType::Chest, 1, 3, RarityType::Common}}));
    ASSERT_NE(rolled.Find(KeyType::Silver), nullptr);
    EXPECT_EQ(rolled.Find(KeyType::Silver)->size(), 3u);

    // A later request reuses the roll even when the chest configuration is gone.
    ConfigHolder::Instance()->ChestConfigSO.reset();
    RewardList again;
    ChallengeChestRewards::Resolve(source, again, rolled);
    EXPECT_EQ(again.size(), results.size());
    EXPECT_EQ(*again[2], ruby);
}

TEST_F(ChallengeChestRewardsTest, ProgressSpendsCappedAttemptsAndClaimsTheBonusOnce) {
    ChallengeConfigSO uncapped;
    uncapped.ChallengeType = ChallengeType::Pet;
    EXPECT_TRUE(ChallengeProgressService::TrySpendAttempt(uncapped, 1, false));

    ChallengeConfigSO capped;
    capped.ChallengeType = ChallengeType::Energy;
    capped.DailyAttemptLimit = 2;
    EXPECT_FALSE(ChallengeProgressService::TrySpendAttempt(capped, 1, false));
    DataManager::PlayerData->ChallengeProgressList->Find(ChallengeType::Energy)->value().AttemptsRemaining =
        1;
    EXPECT_TRUE(ChallengeProgressService::TrySpendAttempt(capped, 1, false));
    EXPECT_FALSE(ChallengeProgressService::TrySpendAttempt(capped, 1, false));

    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(capped, 2));
    ChallengeProgressService::RecordClear(capped, 2, false);
    EXPECT_TRUE(ChallengeProgressService::IsFirstClear(capped, 2));
    EXPECT_EQ(ChallengeProgressService::CurrentDifficulty(capped), 3);
    ChallengeProgressService::RecordClear(capped, 1, true);
    ChallengeProgressService::RecordClear(capped, 1, true);
    EXPECT_FALSE(ChallengeProgressService::IsFirstClear(capped, 1));
    EXPECT_EQ(DataManager::PlayerData->ChallengeProgressList->Find(ChallengeType::Energy)
                  ->value()
                  .BonusClaimedDifficulties->size(),
              1u);
    EXPECT_EQ(ChallengeProgressService::CurrentDifficulty(capped), 3) << "a lower clear lowered the rung";
}

}  // namespace
}  // namespace game
