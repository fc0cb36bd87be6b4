/*
 * Pins the generator's raw 64-bit output for a known seed, then checks the bounds and spread of
 * the draws built on it. The tests use fixed seeds, so a failing draw comes back on the next run.
 * Integer ranges leave out their upper end, while float ranges may touch both ends.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(RandomSourceTest, SeedGivesAKnownSequence) {
    RandomSource random(42);
    const uint64_t expected[] = {0x15780B2E0C2EC716ULL, 0x6104D9866D113A7EULL, 0xAE17533239E499A1ULL,
                                 0xECB8AD4703B360A1ULL};
    for (uint64_t value : expected) EXPECT_EQ(random.NextUInt64(), value);

    // Seeding again must restart the sequence at its first value, whatever was drawn before.
    random.Seed(42);
    EXPECT_EQ(random.NextUInt64(), expected[0]);

    // The shared static generator and a separate instance must map one seed to the same integers,
    // so both are drawn in step.
    Random::Seed(42);
    RandomSource same(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Range(0, 1000), same.Range(0, 1000));
}

TEST(RandomSourceTest, IntegerRangeExcludesItsUpperEnd) {
    struct Case {
        int min, maxExclusive;
    };
    const Case cases[] = {{-2, 3}, {0, 1}, {5, 7}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    RandomSource random(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        // The widest case has five values, so 400 draws miss a given one with a chance of about
        // 0.8 to the power 400.
        for (int i = 0; i < 400; ++i) {
            int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.maxExclusive) - c.min)) << c.min;
    }
    // This range spans 2^32 - 1 values, which does not fit in an int, so a width computed as int
    // would overflow.
    int whole = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(whole, INT_MAX);
}

TEST(RandomSourceTest, EmptyIntegerRangeGivesItsMinimum) {
    RandomSource random(1);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 3), 9);
}

TEST(RandomSourceTest, FloatDrawsStayWithinTheirEnds) {
    RandomSource random(3);
    for (int i = 0; i < 2000; ++i) {
        float unit = random.Value();
        ASSERT_GE(unit, 0.f);
        ASSERT_LE(unit, 1.f);
        double roll = random.NextDouble();
        ASSERT_GE(roll, 0.0);
        ASSERT_LT(roll, 1.0);
        float value = random.Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        float reversed = random.Range(2.f, 1.f);
        ASSERT_GE(reversed, 1.f);
        ASSERT_LE(reversed, 2.f);
    }
    EXPECT_EQ(random.Range(5.f, 5.f), 5.f);
}

TEST(RandomSourceTest, InsideUnitCircleCoversTheDiscEvenly) {
    RandomSource random(11);
    int inner = 0;
    int quadrants[4] = {};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 point = random.InsideUnitCircle();
        ASSERT_LE(point.x * point.x + point.y * point.y, 1.0f + 1e-5f);
        if (point.x * point.x + point.y * point.y < 0.25f) ++inner;
        // Negative x adds 1 and negative y adds 2, so (-0.3, 0.4) counts in slot 1 and (-0.3,
        // -0.4) in slot 3.
        ++quadrants[(point.x < 0 ? 1 : 0) + (point.y < 0 ? 2 : 0)];
    }
    // The inner half radius holds a quarter of the area; points bunched at the centre would fill it.
    EXPECT_NEAR(inner, kDraws / 4, kDraws / 20);
    // With 4000 draws a quadrant should hold 1000, give or take 200.
    for (int count : quadrants) EXPECT_NEAR(count, kDraws / 4, kDraws / 20);
}

}  // namespace
}  // namespace engine
