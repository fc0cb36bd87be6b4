/*
 * Checks the balance rules of GameResources: changes are clamped, spending takes the whole amount
 * or nothing, and entries are told apart by type and id. WithGold sets up a balance, and the tests
 * change it and read it back through GetResource or GetKey.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/records/game_resources.h"

namespace game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Without a balance no gold entry is added at all, which is a different start from an entry
// holding 0.
GameResources WithGold(std::optional<int32_t> balance) {
    GameResources resources;
    if (balance) resources.Resources->push_back(ResourceData{ResourceTypes::Gold, *balance, 0});
    return resources;
}

// Balances stay between 0 and the largest int32_t: 30 with -100 gives 0, and the maximum plus 1
// stays at the maximum. The 64-bit amounts are halved limits, so adding a balance to them does not
// itself overflow.
TEST(GameResourcesTest, ChangeResourceClampsIntoTheBalanceRange) {
    struct Case {
        std::optional<int32_t> balance;
        int64_t amount;
        int32_t expected;
    };
    const Case cases[] = {
        {std::nullopt, 50, 50},
        {30, -100, 0},
        {kMax, 1, kMax},
        {std::nullopt, -5, 0},
        {10, std::numeric_limits<int64_t>::max() / 2, kMax},
        {10, std::numeric_limits<int64_t>::min() / 2, 0},
        {7, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "balance " << c.balance.value_or(-1) << " amount " << c.amount);
        GameResources resources = WithGold(c.balance);
        resources.ChangeResource(ResourceTypes::Gold, c.amount);
        EXPECT_EQ(resources.GetResource(ResourceTypes::Gold), c.expected);
        // An entry is created even when the change ends at 0, as with no balance and -5, and an
        // existing one is updated without adding a second.
        EXPECT_EQ(resources.Resources->size(), 1u);
    }
}

// The third argument is the id. Key 1 reads back as the gold key and key 0 as the silver one, and
// gold with id 1 gets an entry of its own, which makes three.
TEST(GameResourcesTest, ChangeResourceRecreatesAnAbsentListAndKeepsIdsApart) {
    GameResources resources;
    resources.Resources.reset();
    resources.ChangeResource(ResourceTypes::Key, 2, 1);
    resources.ChangeResource(ResourceTypes::Key, 5, 0);
    resources.ChangeResource(ResourceTypes::Gold, 9, 1);
    EXPECT_EQ(resources.GetKey(KeyType::Gold), 2);
    EXPECT_EQ(resources.GetKey(KeyType::Silver), 5);
    EXPECT_EQ(resources.Resources->size(), 3u);
}

// A balance of 4 refuses 5 and keeps 4, but spends 4 down to 0. Zero and negative amounts are
// refused, so spending can never raise a balance.
TEST(GameResourcesTest, TrySpendResourceTakesOnlyAWholeAmount) {
    struct Case {
        std::optional<int32_t> balance;
        int32_t amount;
        bool spent;
        int32_t left;
    };
    const Case cases[] = {
        {10, 0, false, 10}, {10, -3, false, 10}, {std::nullopt, 1, false, 0},
        {4, 5, false, 4},   {4, 4, true, 0},     {10, 3, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "balance " << c.balance.value_or(-1) << " amount " << c.amount);
        GameResources resources = WithGold(c.balance);
        EXPECT_EQ(resources.TrySpendResource(ResourceTypes::Gold, c.amount), c.spent);
        EXPECT_EQ(resources.GetResource(ResourceTypes::Gold), c.left);
    }
    GameResources absent;
    absent.Resources.reset();
    EXPECT_FALSE(absent.TrySpendResource(ResourceTypes::Gold, 1));
    EXPECT_EQ(absent.GetResource(ResourceTypes::Gold), 0);
}

// The gold entry has the same id as the gold key, so matching on the id alone would return 40.
TEST(GameResourcesTest, GetKeyReadsKeyEntriesOnly) {
    GameResources resources;
    resources.ChangeResource(ResourceTypes::Gold, 40, 1);
    EXPECT_EQ(resources.GetKey(KeyType::Gold), 0);
    // An absent list element, which both the change and the lookup below have to pass over.
    resources.Resources->push_back(std::nullopt);
    resources.ChangeResource(ResourceTypes::Key, 3, 1);
    EXPECT_EQ(resources.GetKey(KeyType::Gold), 3);
}

}  // namespace
}  // namespace game
