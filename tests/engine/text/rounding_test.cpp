#include "engine/text/rounding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

struct RoundCase {
    double value;
    int decimals;
    double awayFromZero;
    double toEven;
};

TEST(RoundingTest, HalvesGoAwayOrToEven) {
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

}  // namespace
}  // namespace engine
