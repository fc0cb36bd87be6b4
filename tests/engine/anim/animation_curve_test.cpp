#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

float Smoothstep(float t) {
    return 3.f * t * t - 2.f * t * t * t;
}

TEST(AnimationCurveTest, DefaultEaseInOutIsSmoothstepAndHoldsItsEndsOutside) {
    const AnimationCurve curve = AnimationCurve::EaseInOut();
    ASSERT_EQ(curve.length(), 2);
    for (float t : {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.f})
        EXPECT_NEAR(curve.Evaluate(t), Smoothstep(t), 1e-6f) << t;
    EXPECT_EQ(curve.Evaluate(-3.f), 0.f);
    EXPECT_EQ(curve.Evaluate(7.f), 1.f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
}

TEST(AnimationCurveTest, HermiteSegmentsUseTheirKeysTangentsScaledByTheSegmentLength) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Keyframe> keys;
        float time;
        float expected;
    };
    const Case cases[] = {
        // Matching slopes on a 4-second segment reproduce the straight line 0.5 t.
        {"line over a long segment", {{0.f, 0.f, 0.5f, 0.5f}, {4.f, 2.f, 0.5f, 0.5f}}, 1.f, 0.5f},
        // Keys given out of order are sorted; 2.5 lies in the segment from 2 to 3.
        {"unsorted keys", {{3.f, 10.f}, {0.f, 0.f}, {2.f, 4.f}}, 2.5f, 7.f},
        {"exactly on a middle key", {{0.f, 0.f}, {1.f, 5.f}, {2.f, 0.f}}, 1.f, 5.f},
        // Out slope 1, in slope 0 over [0, 1]: s - s^2 + ... = h10 + h01 at s = 0.5.
        {"asymmetric tangents", {{0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 0.f, 0.f}}, 0.5f, 0.125f + 0.5f},
        {"infinite tangent steps", {{0.f, 2.f, 0.f, kInfinity}, {1.f, 9.f}}, 0.99f, 2.f},
        {"equal times take the later key", {{0.f, 0.f}, {1.f, 3.f}, {1.f, 6.f}, {2.f, 6.f}}, 1.f, 6.f},
    };
    for (const Case& c : cases) {
        const float value = AnimationCurve(c.keys).Evaluate(c.time);
        EXPECT_TRUE(std::isfinite(value)) << c.name;
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace engine
