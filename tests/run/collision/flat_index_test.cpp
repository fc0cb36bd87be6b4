/*
 * Runs random operations on a FlatIndex and on a std::unordered_map side by side and demands the
 * same answers from both. ExpectSameAsAMap is instantiated with a hash built on MixBits and with
 * one that crowds the keys, with and without slots reserved beforehand. After each step the counts
 * and the lookup of every key in the range are compared, so a difference shows at the step that
 * caused it.
 */
#include "run/collision/flat_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace game {
namespace {

// Every key lands in one of a few slots near the end, so probe runs are long and wrap around the array.
struct CrowdingHash {
    // Keys 0, 1 and 2 hash to 60, 67 and 74, and so does each later triple; of the keys 0 to 30,
    // eleven share 60.
    size_t operator()(int64_t key) const { return static_cast<size_t>(key % 3) * 7 + 60; }
};

// A reserve makes the clears narrow the slots in use and the adds widen them again within the array.
template <class Hash>
void ExpectSameAsAMap(uint32_t seed, int keyRange, size_t reserve) {
    FlatIndex<int64_t, Hash> index;
    index.Reserve(reserve);
    std::unordered_map<int64_t, uint32_t> expected;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int64_t> anyKey(0, keyRange);
    for (uint32_t step = 0; step < 20000; ++step) {
        const int64_t key = anyKey(random);
        // Of eight outcomes three add, three remove and one assigns; the last clears only once in
        // 64, so about 39 clears fall in 20000 steps and the index has time to fill between them.
        switch (random() % 8) {
            case 0:
            case 1:
            case 2: {
                const auto [value, added] = index.TryAdd(key, step);
                const auto [entry, expectedAdded] = expected.try_emplace(key, step);
                ASSERT_EQ(added, expectedAdded);
                ASSERT_EQ(value, entry->second);
                break;
            }
            case 3:
            case 4:
            case 5:
                ASSERT_EQ(index.Remove(key), expected.erase(key) == 1);
                break;
            case 6:
                if (expected.contains(key)) {
                    ASSERT_TRUE(index.Assign(key, step));
                    expected[key] = step;
                } else {
                    ASSERT_FALSE(index.Assign(key, step));
                }
                break;
            default:
                if (random() % 64 == 0) {
                    index.Clear();
                    expected.clear();
                }
        }
        ASSERT_EQ(index.Count(), expected.size());
        for (int64_t probe = 0; probe <= keyRange; ++probe) {
            const auto found = expected.find(probe);
            ASSERT_EQ(index.Find(probe), found == expected.end() ? index.kMissing : found->second)
                << "key " << probe << " at step " << step;
        }
    }
}

struct MixedHash {
    size_t operator()(int64_t key) const { return MixBits(static_cast<uint64_t>(key)); }
};

TEST(FlatIndexTest, AddsFindsRemovesAndClearsAsAMapDoes) {
    ExpectSameAsAMap<MixedHash>(1, 40, 0);
    ExpectSameAsAMap<CrowdingHash>(2, 30, 0);
    ExpectSameAsAMap<MixedHash>(3, 300, 4096);
    ExpectSameAsAMap<CrowdingHash>(4, 30, 1024);
}

}  // namespace
}  // namespace game
