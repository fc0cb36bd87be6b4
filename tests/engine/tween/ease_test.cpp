/*
 * Runs each easing curve in the table through the same checks: exact values at both ends, the
 * value at the middle and clamping outside the range. The table feeds a parameterized test, so
 * each curve is reported as a test of its own.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine::testing {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // May lie outside 0 to 1, as back and elastic curves overshoot: InBack gives about -0.088
    // here.
    float atHalf;
};

// Values at t = 0.5, worked out from each curve's formula.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly because a formula alone may miss them: 2^(10t - 10), which
    // gives the 0.03125 of InExpo at the middle, would give about 0.001 at 0.
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
    // The tolerance covers the table's rounded decimals.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    // Outside [0, 1] the fraction is clamped first.
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
}

// GoogleTest needs these names to be unique and free of spaces and punctuation, which limits what
// a row may use as its name.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace engine::testing
