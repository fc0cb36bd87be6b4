/*
 * Checks how a reward list with chests in it becomes the list of rewards handed out. Resolve
 * passes ordinary rewards on, sums the chests per key type and rolls each sum once. A
 * RolledChestMap given to it keeps the rolls, so later calls repeat the same contents. The
 * fixture's silver chest has one fixed result and its gold chest cannot open, which makes the
 * expected lists exact.
 */
#include "challenges/challenge_chest_rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "challenges/challenge_test_chests.h"
#include "data/economy/economy_fixture.h"

namespace game {
namespace {

using testing::Reward;

// A RewardList holds pointers, so comparing two lists directly would compare addresses; the copies
// compare by value. Each entry is dereferenced, so the list must hold no null.
std::vector<RewardItem> ChestRewardValues(const RewardList& list) {
    std::vector<RewardItem> values;
    for (const RewardItemPtr& item : list) values.push_back(*item);
    return values;
}

// A saved player; a silver chest that always drops 7 rubies, a gold chest without drops (it cannot open).
class ChallengeChestRewardsTest : public testing::EconomyTest {
protected:
    ChallengeChestRewardsTest() {
        ConfigHolder& holder = HolderWithEquipment({1});
        testing::InstallRubyAndLockedChests(holder);
    }

    // What one opened silver chest yields. It has to agree with the chests installed above, since
    // the expected lists are built from it.
    const RewardItem ruby{RewardType::Ruby, 0, 7, RarityType::Common};
};

// Non-chests first as the same objects; chests summed per key type (negative quantities as 0) in the order
// first seen, each key type rolled once; a key type that cannot roll becomes one closed chest; an unknown
// key passes through as an ordinary reward.
TEST_F(ChallengeChestRewardsTest, ResolveSumsEachKeyTypeAndRollsItOnce) {
    const RewardItemPtr gem = Reward(RewardType::Gem, 5);
    const RewardItemPtr unknownKey = Reward(RewardType::Chest, 1, 7);
    // The last argument is the key type: 0 is silver, 1 is gold, 7 is unknown. Gold sums to 2 + 1
    // = 3 and silver to 2 + 0 + 1 = 3; were the -2 subtracted, silver would come to 1. The null
    // entry is passed over.
    const RewardList source{Reward(RewardType::Chest, 2, 1),
                            Reward(RewardType::Chest, 2, 0),
                            gem,
                            Reward(RewardType::Chest, 1, 1),
                            Reward(RewardType::Chest, -2, 0),
                            nullptr,
                            unknownKey,
                            Reward(RewardType::Chest, 1, 0)};
    RolledChestMap rolled;
    RewardList results;
    ChallengeChestRewards::Resolve(source, results, &rolled);
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0], gem) << "a non-chest reward is passed on, not copied";
    EXPECT_EQ(results[1], unknownKey);
    EXPECT_EQ(ChestRewardValues(results),
              (std::vector<RewardItem>{
                  *gem, *unknownKey, {RewardType::Chest, 1, 3, RarityType::Common}, ruby, ruby, ruby}))
        << "gold (seen first) stays closed as one chest of 3; silver's 3 chests are opened";
    ASSERT_EQ(rolled.Size(), 2u);
    EXPECT_EQ(rolled.begin()->first, KeyType::Gold);
    EXPECT_TRUE(rolled.Find(KeyType::Gold)->empty()) << "a failed roll is cached as empty";
    EXPECT_EQ(rolled.Find(KeyType::Silver)->size(), 3u);
}

TEST_F(ChallengeChestRewardsTest, AKeyTypeWhoseChestsSumToNothingAddsNothing) {
    RolledChestMap rolled;
    RewardList results;
    // Gold cannot open, yet no closed chest appears either: the sum of 0 is dropped before a roll
    // is tried.
    ChallengeChestRewards::Resolve({Reward(RewardType::Chest, -2, 1)}, results, &rolled);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(rolled.Empty()) << "nothing was rolled";
}

// The cache answers without rolling (the chests could no longer be rolled), empty answers included;
// without a cache every call rolls again.
TEST_F(ChallengeChestRewardsTest, TheCacheGivesTheSameContentsAndWithoutItEachCallRolls) {
    const RewardList source{Reward(RewardType::Chest, 2, 0), Reward(RewardType::Chest, 1, 1)};
    RolledChestMap rolled;
    RewardList first;
    ChallengeChestRewards::Resolve(source, first, &rolled);
    ConfigHolder::Instance()->ChestConfigSO.reset();
    RewardList second;
    ChallengeChestRewards::Resolve(source, second, &rolled);
    EXPECT_EQ(ChestRewardValues(second), ChestRewardValues(first));
    EXPECT_EQ(ChestRewardValues(second),
              (std::vector<RewardItem>{ruby, ruby, {RewardType::Chest, 1, 1, RarityType::Common}}));

    // With neither a cache nor a chest configuration both rolls fail, so silver comes back as one
    // closed entry of 2 instead of two rubies.
    RewardList uncached;
    ChallengeChestRewards::Resolve(source, uncached, nullptr);
    EXPECT_EQ(ChestRewardValues(uncached),
              (std::vector<RewardItem>{{RewardType::Chest, 0, 2, RarityType::Common},
                                       {RewardType::Chest, 1, 1, RarityType::Common}}));
}

TEST_F(ChallengeChestRewardsTest, TryRollStoresItsRollAndAppendContentsListsEachResult) {
    RolledChestMap cache;
    std::vector<ChestOpenResult> opened;
    ASSERT_TRUE(ChallengeChestRewards::TryRoll(KeyType::Silver, 2, &cache, opened));
    EXPECT_EQ(opened.size(), 2u);
    std::vector<ChestOpenResult> again;
    // The stored two results answer a request for five. The count matters just for the first roll
    // of a key type, which is why chests are summed before rolling.
    EXPECT_TRUE(ChallengeChestRewards::TryRoll(KeyType::Silver, 5, &cache, again))
        << "the cache wins over the count";
    EXPECT_EQ(again.size(), 2u);
    EXPECT_FALSE(ChallengeChestRewards::TryRoll(KeyType::Gold, 1, nullptr, opened));
    // `opened` still held the two silver results; a failed roll empties the output instead of
    // leaving them.
    EXPECT_TRUE(opened.empty());

    RewardList contents;
    // A result with a first field of 1 becomes one piece of equipment with that id and rarity; one
    // with 0 there becomes rubies, here 12.
    ChallengeChestRewards::AppendContents({{1, RarityType::Epic, 0}, {0, RarityType::Common, 12}}, contents);
    EXPECT_EQ(ChestRewardValues(contents),
              (std::vector<RewardItem>{{RewardType::Equipment, 1, 1, RarityType::Epic},
                                       {RewardType::Ruby, 0, 12, RarityType::Common}}));
}

}  // namespace
}  // namespace game
