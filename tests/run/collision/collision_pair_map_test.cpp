#include "run/collision/collision_pair_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace game {
namespace {

std::vector<int64_t> PartnersOf(const CollisionPairMap& map, int64_t id) {
    std::vector<int64_t> partners;
    map.ForEachContaining(id, [&](const CollisionPair& key, const PairState&) {
        partners.push_back(key.smaller == id ? key.larger : key.smaller);
    });
    return partners;
}

// Removals leave gaps that are squeezed out once enough gather: what is left keeps its order, its keys and
// its places, and the map goes on taking pairs.
TEST(CollisionPairMapTest, PairsKeepTheirOrderThroughRemovalsAndSqueezes) {
    CollisionPairMap map;
    constexpr int64_t kArrow = 1000;
    for (int64_t enemy = 1; enemy <= 100; ++enemy) ASSERT_TRUE(map.TryAdd({kArrow, enemy}, PairState{}));
    ASSERT_TRUE(map.TryAdd({7, 8}, PairState{}));
    EXPECT_FALSE(map.TryAdd({8, 7}, PairState{}));

    std::vector<int64_t> kept;
    for (int64_t enemy = 1; enemy <= 100; ++enemy) {
        if (enemy % 3 == 0) {
            kept.push_back(enemy);
        } else {
            ASSERT_TRUE(map.Remove({enemy, kArrow}));
        }
    }
    EXPECT_FALSE(map.Remove({1, kArrow}));
    EXPECT_EQ(map.Count(), kept.size() + 1);
    EXPECT_EQ(PartnersOf(map, kArrow), kept);
    EXPECT_EQ(PartnersOf(map, 7), std::vector<int64_t>{8});
    EXPECT_LT(map.Places(), 101u);
    EXPECT_TRUE(map.At(map.PositionOf({7, 8})).live);
    for (const int64_t enemy : kept) EXPECT_TRUE(map.Contains({enemy, kArrow}));

    ASSERT_TRUE(map.TryAdd({kArrow, 1}, PairState{}));
    kept.push_back(1);
    EXPECT_EQ(PartnersOf(map, kArrow), kept);
    EXPECT_TRUE(map.At(map.PositionOf({1, kArrow})).live);
}

}  // namespace
}  // namespace game
