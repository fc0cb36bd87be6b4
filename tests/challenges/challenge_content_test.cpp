#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/content_loading.h"
#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "config/config_holder.h"
#include "config/stage_config.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

struct ContentCase {
    const char* file;
    ChallengeType type;
    bool drops;
};

class ChallengeContentTest : public ::testing::TestWithParam<ContentCase> {};

bool HasReward(const std::vector<ChallengeRewardEntry>& rewards, RewardType type, int32_t itemId = -1) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const ChallengeRewardEntry& entry) {
        return entry.RewardType == type && entry.Amount > 0 && (itemId < 0 || entry.ItemId == itemId);
    });
}

// Each challenge has three or more rungs, each with its own stage of 101 or more ending in a Boss wave,
// chests of both keys, pet shards and a first-clear bonus, and pre-run rounds.
TEST_P(ChallengeContentTest, EveryRungHasItsStageAndRewards) {
    const auto config = ChallengeConfigSO::Load(OSTIV_CONTENT_DIR, GetParam().file);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ChallengeType, GetParam().type);
    EXPECT_EQ(config->EnemyDropsEnabled, GetParam().drops);
    EXPECT_GE(config->PreRunUpgradeRounds, 1);
    ASSERT_GE(config->Difficulties.size(), 3u);
    static std::set<int32_t> stageIds;
    bool goldChest = false;
    for (size_t rung = 0; rung < config->Difficulties.size(); ++rung) {
        const ChallengeDifficultyConfig& entry = config->Difficulties[rung];
        SCOPED_TRACE(entry.Stage);
        EXPECT_EQ(entry.Difficulty, static_cast<int32_t>(rung) + 1);
        ASSERT_NE(entry.StageConfig, nullptr);
        EXPECT_GE(entry.StageConfig->StageID, 101);
        EXPECT_TRUE(stageIds.insert(entry.StageConfig->StageID).second) << "a stage serves two rungs";
        ASSERT_FALSE(entry.StageConfig->StageEnemyConfigs.empty());
        EXPECT_EQ(entry.StageConfig->StageEnemyConfigs.back()->WaveType, WaveType::Boss);
        EXPECT_TRUE(HasReward(entry.Rewards, RewardType::Chest, 0));
        EXPECT_TRUE(HasReward(entry.Rewards, RewardType::Shard));
        EXPECT_FALSE(entry.BonusRewards.empty());
        goldChest = goldChest || HasReward(entry.Rewards, RewardType::Chest, 1) ||
                    HasReward(entry.BonusRewards, RewardType::Chest, 1);
    }
    EXPECT_TRUE(goldChest);
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeContentTest,
                         ::testing::Values(ContentCase{"EnergyChallengeConfig", ChallengeType::Energy, false},
                                           ContentCase{"EquipmentChallengeConfig", ChallengeType::Equipment,
                                                       true},
                                           ContentCase{"PetChallengeConfig", ChallengeType::Pet, true}),
                         [](const auto& param) { return std::string(param.param.file); });

// The game's content loading gives the holder every challenge, each found by its type.
TEST(ChallengeDatabaseContentTest, TheGamesContentLoadsEveryChallengeIntoTheHolder) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadChallengeContent(*holder, OSTIV_CONTENT_DIR);
    ASSERT_NE(holder->ChallengeDatabase, nullptr);
    const ChallengeDatabaseSO& database = *holder->ChallengeDatabase;
    EXPECT_EQ(database.Challenges.size(), 3u);
    for (const ChallengeType type : {ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet}) {
        const std::shared_ptr<ChallengeConfigSO> config = database.GetConfig(type);
        ASSERT_NE(config, nullptr) << static_cast<int>(type);
        EXPECT_EQ(config->ChallengeType, type);
    }
    std::shared_ptr<ChallengeConfigSO> none = database.Challenges.front();
    EXPECT_FALSE(database.TryGetConfig(ChallengeType::None, none));
    EXPECT_EQ(none, nullptr);
}

// Missing entries are passed over and the first of two entries of one type wins.
TEST(ChallengeDatabaseTest, TheFirstPresentEntryOfTheTypeIsFound) {
    auto first = std::make_shared<ChallengeConfigSO>();
    first->ChallengeType = ChallengeType::Pet;
    auto second = std::make_shared<ChallengeConfigSO>(*first);
    ChallengeDatabaseSO database;
    database.Challenges = {nullptr, first, second};
    EXPECT_EQ(database.GetConfig(ChallengeType::Pet), first);
    EXPECT_EQ(database.GetConfig(ChallengeType::Energy), nullptr);
}

}  // namespace
}  // namespace game
