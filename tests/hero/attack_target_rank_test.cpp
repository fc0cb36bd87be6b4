#include "hero/attack_target_rank.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace game {
namespace {

// Every pair of ranks over the awkward values compares by the sort key exactly as by RanksBefore, so a
// sort by either orders (ties included) the same.
TEST(AttackTargetRankTest, SortKeyComparesAsTheRanksDo) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values{nan,
                                    -nan,
                                    -kInf,
                                    -2.5f,
                                    -std::numeric_limits<float>::denorm_min(),
                                    -0.0f,
                                    0.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::min(),
                                    0.5f,
                                    1.0f,
                                    std::numeric_limits<float>::max(),
                                    kInf};
    std::vector<AttackTargetRank> ranks;
    for (const float health : values)
        for (const float distance : values) ranks.push_back({health, distance});
    for (const AttackTargetRank& a : ranks) {
        for (const AttackTargetRank& b : ranks) {
            EXPECT_EQ(SortKeyOf(a) < SortKeyOf(b), RanksBefore(a, b))
                << a.healthPercent << "," << a.distanceSquared << " vs " << b.healthPercent << ","
                << b.distanceSquared;
        }
    }
}

}  // namespace
}  // namespace game
