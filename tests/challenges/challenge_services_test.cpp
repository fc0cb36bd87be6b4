/*
 * Exercises the view logic and the chest resolving against small hand-built configurations. Each
 * view is queried first without a configuration and then with one, which shows which answers
 * depend on it. The chest test sends one mixed list through Resolve twice with the same map of
 * rolls, removing the chest configuration in between, so the second result has to come from the
 * map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_chest_rewards.h"
#include "challenges/challenge_config_so.h"
#include "challenges/challenge_view_logic.h"
#include "config/economy/chest_config_so.h"
#include "config/stage_config.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

using testing::Reward;

TEST(ChallengeViewLogicTest, TheFactoryMakesOneLogicPerTypeReadingItsRungs) {
    auto config = std::make_shared<ChallengeConfigSO>();
    config->Difficulties.resize(1);
    config->Difficulties[0].Difficulty = 1;
    config->Difficulties[0].RepeatableRewards = {{RewardType::Gem, 1, 0}};
    config->Difficulties[0].FirstClearBonusRewards = {{RewardType::Gold, 2, 0}, {RewardType::Gem, 3, 0}};
    for (const ChallengeType type : {ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet}) {
        std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewLogicFactory::Get(type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->type, type);
        // SetUpData has to run before rung 1 yields its one repeatable and two bonus entries. Rung
        // 2 stays empty even then, because only Difficulty 1 is configured.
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
    // Reward takes the amount before the id, whereas the RewardItem values expected below put the
    // id first. For a chest the id is the key: 0 is silver, 1 is gold, and 9 matches no configured
    // chest.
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
    // The gem and the chest with id 9 come first, then the summed chests: 2 + 1 silver chests give
    // three separate 7-ruby items, and the 3 gold chests come back as one item. The null entry
    // leaves no trace.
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
    // Index 2 follows the gem and chest 9, so the reused silver roll begins there.
    EXPECT_EQ(*again[2], ruby);
}

}  // namespace
}  // namespace game
