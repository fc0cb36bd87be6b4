/*
 * Checks the game's real challenge content, so a failure can come from an edited data file as well
 * as from code. Each configuration is loaded from the content folder and walked rung by rung. The
 * game's own content loading then fills a ConfigHolder, whose database must find every challenge
 * by type. The last test covers that lookup alone, with entries made by hand.
 */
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

// One content file, named without its extension, and the settings it must have once loaded and
// validated.
struct ContentCase {
    const char* file;
    ChallengeType type;
    bool drops;
    bool heroAttacks;
};

class ChallengeContentTest : public ::testing::TestWithParam<ContentCase> {};

// True when an entry of the type has an amount above 0. A negative item id matches any entry; 0
// cannot play that part because it is a real id, that of the silver chest.
bool HasReward(const std::vector<ChallengeRewardEntry>& rewards, RewardType type, int32_t itemId = -1) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const ChallengeRewardEntry& entry) {
        return entry.RewardType == type && entry.Amount > 0 && (itemId < 0 || entry.ItemId == itemId);
    });
}

// Each challenge has five rungs, each with its own stage of 101 or more ending in a Boss wave, silver
// chests, pet shards and a first-clear bonus, gold chests on the top rungs, pre-run rounds and three
// attempts a day.
TEST_P(ChallengeContentTest, EveryRungHasItsStageAndRewards) {
    const auto config = ChallengeConfigSO::Load(OSTIV_CONTENT_DIR, GetParam().file);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ChallengeType, GetParam().type);
    EXPECT_EQ(config->EnemyDropsEnabled, GetParam().drops);
    EXPECT_EQ(config->HeroAttacksEnabled, GetParam().heroAttacks);
    EXPECT_GE(config->PreRunUpgradeRounds, 1);
    ASSERT_TRUE(config->Attempts);
    EXPECT_EQ(config->Attempts->DailyRecoveryCap, 3);
    ASSERT_EQ(config->MaxDifficulty(), 5);
    // Static, so the set outlives one parameter case: when the cases run in one process, a stage
    // shared by two challenges is caught as well as one used twice within a challenge.
    static std::set<int32_t> stageIds;
    for (size_t rung = 0; rung < config->Difficulties.size(); ++rung) {
        const ChallengeDifficultyConfig& entry = config->Difficulties[rung];
        SCOPED_TRACE(entry.Stage);
        // Rungs are stored in order without gaps: index 0 holds difficulty 1, index 4 difficulty
        // 5.
        EXPECT_EQ(entry.Difficulty, static_cast<int32_t>(rung) + 1);
        // An assertion that ends the test, because the lines below read through this pointer; the
        // check for empty waves protects back() in the same way.
        ASSERT_NE(entry.StageConfig, nullptr);
        EXPECT_GE(entry.StageConfig->StageID, 101);
        EXPECT_TRUE(stageIds.insert(entry.StageConfig->StageID).second) << "a stage serves two rungs";
        ASSERT_FALSE(entry.StageConfig->StageEnemyConfigs.empty());
        EXPECT_EQ(entry.StageConfig->StageEnemyConfigs.back()->WaveType, WaveType::Boss);
        EXPECT_TRUE(HasReward(entry.RepeatableRewards, RewardType::Chest, 0));
        EXPECT_TRUE(HasReward(entry.RepeatableRewards, RewardType::Shard));
        EXPECT_FALSE(entry.FirstClearBonusRewards.empty());
        // Indexes 3 and 4, that is difficulties 4 and 5.
        if (rung >= 3) {
            EXPECT_TRUE(HasReward(entry.RepeatableRewards, RewardType::Chest, 1))
                << "no gold chest on a top rung";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Challenges, ChallengeContentTest,
    ::testing::Values(ContentCase{"EnergyChallengeConfig", ChallengeType::Energy, true, true},
                      ContentCase{"EquipmentChallengeConfig", ChallengeType::Equipment, false, true},
                      ContentCase{"PetChallengeConfig", ChallengeType::Pet, true, false}),
    [](const auto& param) { return std::string(param.param.file); });

// The game's content loading gives the holder every challenge, each found by its type.
TEST(ChallengeDatabaseContentTest, TheGamesContentLoadsEveryChallengeIntoTheHolder) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadChallengeContent(*holder, OSTIV_CONTENT_DIR);
    ASSERT_NE(holder->ChallengeDatabase, nullptr);
    const ChallengeDatabaseSO& database = *holder->ChallengeDatabase;
    // Three entries, together with the three lookups that succeed below, leave no room for a
    // duplicate or a stray type.
    EXPECT_EQ(database.Challenges.size(), 3u);
    for (const ChallengeType type : {ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet}) {
        const std::shared_ptr<ChallengeConfigSO> config = database.GetConfig(type);
        ASSERT_NE(config, nullptr) << static_cast<int>(type);
        EXPECT_EQ(config->ChallengeType, type);
    }
    // Starts at a real challenge, so the failed lookup is seen to reset its output to null.
    std::shared_ptr<ChallengeConfigSO> none = database.Challenges.front();
    EXPECT_FALSE(database.TryGetConfig(ChallengeType::None, none));
    EXPECT_EQ(none, nullptr);
}

// Missing entries are passed over and the first of two entries of one type wins.
TEST(ChallengeDatabaseTest, TheFirstPresentEntryOfTheTypeIsFound) {
    auto first = std::make_shared<ChallengeConfigSO>();
    first->ChallengeType = ChallengeType::Pet;
    // A copy with the same type at another address, so comparing pointers tells which of the two
    // was found.
    auto second = std::make_shared<ChallengeConfigSO>(*first);
    ChallengeDatabaseSO database;
    // The null stands first, so the lookup has to step over it before it can read any type.
    database.Challenges = {nullptr, first, second};
    EXPECT_EQ(database.GetConfig(ChallengeType::Pet), first);
    EXPECT_EQ(database.GetConfig(ChallengeType::Energy), nullptr);
}

}  // namespace
}  // namespace game
