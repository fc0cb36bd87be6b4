/*
 * Checks the rounding of doubles under the two rules for halves, and the conversions to 32 and 64
 * bit integers that stop at the bounds instead of overflowing. Tables put the results of related
 * functions side by side for the same input. The last test covers the function that joins both
 * steps.
 */
#include "engine/text/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The two results differ only for an exact half whose neighbour nearer to zero is even: 2.5 gives
// 3 and 2, while 3.5 gives 4 twice.
struct RoundCase {
    double value;
    int decimals;
    double awayFromZero;
    double toEven;
};

TEST(RoundingTest, HalvesGoAwayOrToEven) {
    // 0.125 is exact in binary and so a true half at two decimals. 0.49999999999999994 lies just
    // below 0.5, and adding 0.5 before a floor would wrongly give 1. At 1.5e16 doubles have no
    // fraction left to round.
    const RoundCase cases[] = {
        {2.5, 0, 3, 2},
        {3.5, 0, 4, 4},
        {-2.5, 0, -3, -2},
        {2.4, 0, 2, 2},
        {0.125, 2, 0.13, 0.12},
        {0.49999999999999994, 0, 0, 0},
        {1.5e16, 0, 1.5e16, 1.5e16},
    };
    for (const RoundCase& c : cases) {
        EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.awayFromZero) << c.value;
        EXPECT_DOUBLE_EQ(RoundHalfToEven(c.value, c.decimals), c.toEven) << c.value;
    }
    EXPECT_THROW(RoundHalfToEven(1.0, 16), std::out_of_range);
}

struct SaturateCase {
    double value;
    int32_t to32;
    int64_t to64;
};

// Every input converts without undefined behaviour (the sanitizer build reports any that does not).
TEST(RoundingTest, SaturatingConversionsCutTowardZeroAndStopAtTheBounds) {
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    // INT64_MAX has no double of its own and becomes 2^63 when converted, the value in the last
    // row. A bound check with a plain greater-than would let that row through to an overflowing
    // cast.
    const SaturateCase cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {1e30, kMax32, kMax64},
        {-1e30, kMin32, kMin64},
        {inf, kMax32, kMax64},
        {-inf, kMin32, kMin64},
        {2147483647.0, kMax32, 2147483647},
        {2147483648.0, kMax32, 2147483648},
        {-2147483648.0, kMin32, -2147483648LL},
        {-2147483649.0, kMin32, -2147483649LL},
        {9223372036854775808.0, kMax32, kMax64},
    };
    for (const SaturateCase& c : cases) {
        EXPECT_EQ(SaturateToInt32(c.value), c.to32) << c.value;
        EXPECT_EQ(SaturateToInt64(c.value), c.to64) << c.value;
    }
}

TEST(RoundingTest, RoundHalfToEvenToInt32RoundsThenSaturates) {
    // Rounding has to come first: 3.5 gives 4, where cutting toward zero would give 3.
    const std::pair<double, int32_t> cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {0.4, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e30, std::numeric_limits<int32_t>::max()},
        {-1e30, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfToEvenToInt32(value), expected) << value;
}

}  // namespace
}  // namespace engine
