#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace game {

// What a basic-attack target's priority compares, read once per query rather than once per comparison:
// the lower health share first, then the nearer. A NaN comes before every number, as a total order would.
struct AttackTargetRank {
    float healthPercent = 0;
    float distanceSquared = 0;
};

namespace attack_target_rank_detail {

inline bool LessTotal(float a, float b) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

// Ordered as LessTotal: every NaN lowest and alike, -0 alike +0, then the numbers.
inline uint32_t TotalOrderKey(float value) {
    if (std::isnan(value)) return 0;
    const auto bits = std::bit_cast<uint32_t>(value == 0.0f ? 0.0f : value);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace attack_target_rank_detail

inline bool RanksBefore(const AttackTargetRank& a, const AttackTargetRank& b) {
    using attack_target_rank_detail::LessTotal;
    if (LessTotal(a.healthPercent, b.healthPercent)) return true;
    if (LessTotal(b.healthPercent, a.healthPercent)) return false;
    return LessTotal(a.distanceSquared, b.distanceSquared);
}

// An integer whose order is RanksBefore's for every pair, so a sort by it orders, ties included, exactly as
// a sort by RanksBefore, with one comparison of integers per step.
inline uint64_t SortKeyOf(const AttackTargetRank& rank) {
    using attack_target_rank_detail::TotalOrderKey;
    return (static_cast<uint64_t>(TotalOrderKey(rank.healthPercent)) << 32) |
           TotalOrderKey(rank.distanceSquared);
}

}  // namespace game
