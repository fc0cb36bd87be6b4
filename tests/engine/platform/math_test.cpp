/*
 * Checks the float helpers, vector and rotation functions, and the axis-aligned box. Most cases
 * compare a result with a value worked out by hand, and the rotation tests also compare functions
 * with one another. Together they pin the conventions that callers rely on: which way a positive
 * angle turns, how halves round, and what degenerate input gives.
 */
#include "engine/platform/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathfTest, FloatHelpers) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // Worked values: Repeat(-1, 3) adds one length of 3 and gives 2. PingPong(4, 3) has gone 1
    // past the top, so it is back at 2. SmoothStep at 0.25 weighs t * t * (3 - 2t) = 0.15625,
    // which over a span of 10 is 1.5625. InverseLerp with equal ends returns 0 instead of dividing
    // by zero.
    const Case cases[] = {
        {"Clamp01 high", Mathf::Clamp01(1.5f), 1.f},
        {"Lerp clamps t", Mathf::Lerp(2.f, 4.f, 2.f), 4.f},
        {"LerpUnclamped", Mathf::LerpUnclamped(2.f, 4.f, 2.f), 6.f},
        {"InverseLerp", Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f},
        {"InverseLerp equal ends", Mathf::InverseLerp(3.f, 3.f, 7.f), 0.f},
        {"MoveTowards stops at target", Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f},
        {"MoveTowards down", Mathf::MoveTowards(5.f, 0.f, 2.f), 3.f},
        {"Repeat negative", Mathf::Repeat(-1.f, 3.f), 2.f},
        {"Repeat wraps", Mathf::Repeat(7.5f, 3.f), 1.5f},
        {"PingPong rising", Mathf::PingPong(1.f, 3.f), 1.f},
        {"PingPong falling", Mathf::PingPong(4.f, 3.f), 2.f},
        {"Sign of zero", Mathf::Sign(0.f), 1.f},
        {"Sign negative", Mathf::Sign(-0.1f), -1.f},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350.f, 10.f), 20.f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.f, 350.f), -20.f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f},
        {"SmoothStep half", Mathf::SmoothStep(2.f, 4.f, 0.5f), 3.f},
        {"SmoothStep clamps t", Mathf::SmoothStep(0.f, 10.f, 1.5f), 10.f},
        {"SmoothStep clamps negative t", Mathf::SmoothStep(0.f, 10.f, -1.f), 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershootOrSpeedLimit) {
    struct Case {
        float from;
        float to;
    };
    // The cases run upwards, downwards and over a very long distance, where a speed limit would
    // show.
    for (const Case c : {Case{0.f, 100.f}, Case{100.f, 0.f}, Case{0.f, 1e6f}}) {
        float value = c.from;
        // SmoothDamp updates this between frames. Were it zero on every call, each frame would
        // cover only about 1.2% of the rest, and some 23% would remain after 120 frames.
        float velocity = 0.f;
        float firstStep = 0.f;
        // 120 frames of 1/60 s make 2 s, ten times the smoothing time of 0.2 s.
        for (int frame = 0; frame < 120; ++frame) {
            const float before = value;
            value = Mathf::SmoothDamp(value, c.to, velocity, 0.2f, 1.f / 60.f);
            if (frame == 0) firstStep = value - before;
            ASSERT_LE(std::fabs(c.to - value), std::fabs(c.to - before)) << c.to << " frame " << frame;
            // The product is negative once the value has passed the target, in either direction.
            // Going from 100 to 0, a value of 40 gives -40 * -100 = 4000, while -1 gives 1 * -100
            // = -100.
            ASSERT_GE((c.to - value) * (c.to - c.from), 0.f) << "overshot at frame " << frame;
        }
        // The tolerance scales with the distance: 0.01 for 100, but 100 for a million.
        EXPECT_NEAR(value, c.to, std::fabs(c.to - c.from) * 1e-4f);
        // The first step is the same share of the distance at any distance: no speed cap.
        EXPECT_NEAR(firstStep / (c.to - c.from), 0.0122f, 0.001f) << c.to;
    }
}

TEST(MathfTest, IntegerConversions) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Floor and
    // ceil follow the number line, so -0.4 floors to -1.
    const Case cases[] = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-0.4f, 0, -1, 0}, {1.6f, 2, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    // The tolerance grows with the size of the values: 0.5 apart is equal at a million, while
    // 0.001 apart is not at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
}

TEST(VectorMathTest, DegenerateVectorsGiveZeroNotNaN) {
    EXPECT_EQ(VectorMath::Normalize(Vector3(0.f)), Vector3(0.f));
    // A vector this short counts as zero, since dividing by its length would blow up rounding
    // noise into a direction.
    EXPECT_EQ(VectorMath::Normalize(Vector2(1e-7f, 0.f)), Vector2(0.f));
    EXPECT_EQ(VectorMath::Angle(Vector3(0.f), Vector3(1, 0, 0)), 0.f);
    EXPECT_EQ(VectorMath::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 0.5f), Vector3(1, 1, 1));
    // A zero direction says nothing about where to look, so a fixed rotation is returned.
    Quaternion look = VectorMath::LookRotation(Vector3(0.f));
    EXPECT_EQ(look, Quaternion(1, 0, 0, 0));
}

TEST(VectorMathTest, VectorHelpers) {
    // The differences are 3, 4 and 0, so the distance is the square root of 9 + 16.
    EXPECT_FLOAT_EQ(VectorMath::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.f);
    ExpectNear(VectorMath::MoveTowards(Vector3(0, 0, 0), Vector3(10, 0, 0), 3.f), Vector3(3, 0, 0));
    ExpectNear(VectorMath::MoveTowards(Vector3(0, 0, 0), Vector3(1, 0, 0), 3.f), Vector3(1, 0, 0));
    ExpectNear(VectorMath::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
    // Fixes the handedness of the axes; swapping the operands would give the opposite of Forward.
    ExpectNear(VectorMath::Cross(VectorMath::Right, VectorMath::Up), VectorMath::Forward);
    // The second vector has length 5, so this also shows that length does not affect the angle.
    EXPECT_NEAR(VectorMath::Angle(Vector3(1, 0, 0), Vector3(0, 0, 5)), 90.f, 1e-4f);
    EXPECT_NEAR(VectorMath::Angle(Vector2(1, 0), Vector2(-1, 0)), 180.f, 1e-4f);
    ExpectNear(VectorMath::ClampMagnitude(Vector3(0, 10, 0), 2.f), Vector3(0, 2, 0));
}

TEST(VectorMathTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {
        {0, 0, 0},       {30, 0, 0},  {0, 90, 0},  {0, 0, 45},  {10, 20, 30},
        {300, 200, 100}, {89, 45, 0}, {0, 359, 0}, {90, 30, 0}, {270, 0, 40},
    };
    for (const auto& degrees : cases) {
        Quaternion q = VectorMath::Euler(degrees);
        Vector3 back = VectorMath::EulerAngles(q);
        // Rotations are compared, not angles, because different angles can describe the same
        // rotation. With x at 90, for example, the other two turn about one shared axis and cannot
        // be told apart.
        EXPECT_LT(VectorMath::Angle(VectorMath::Euler(back), q), 0.05f)
            << degrees.x << "," << degrees.y << "," << degrees.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
    }
    // Away from such poses the angles themselves must come back, which also pins the order of the
    // components.
    ExpectNear(VectorMath::EulerAngles(VectorMath::Euler(10, 20, 30)), Vector3(10, 20, 30), 1e-2f);
}

TEST(VectorMathTest, RotationsTurnTheForwardAxis) {
    // A positive y angle turns Forward towards Right, and a negative x angle raises it towards Up.
    ExpectNear(VectorMath::Euler(0, 90, 0) * VectorMath::Forward, VectorMath::Right);
    ExpectNear(VectorMath::Euler(-90, 0, 0) * VectorMath::Forward, VectorMath::Up);
    ExpectNear(VectorMath::LookRotation(Vector3(5, 0, 0)) * VectorMath::Forward, VectorMath::Right);
    EXPECT_LT(VectorMath::Angle(VectorMath::LookRotation(Vector3(1, 0, 0)), VectorMath::Euler(0, 90, 0)),
              0.01f);
    // Straight up and down are parallel to Up, and straight back is opposite to Forward. A cross
    // product with those axes vanishes there, so these directions need care. The lengths vary,
    // hence the normalised expectation.
    const Vector3 directions[] = {{0, 1, 0}, {0, -3, 0}, {0, 0, -1}, {1, 1, 1}};
    for (const auto& direction : directions) {
        ExpectNear(VectorMath::LookRotation(direction) * VectorMath::Forward,
                   VectorMath::Normalize(direction));
        ExpectNear(VectorMath::FromToRotation(VectorMath::Forward, direction) * VectorMath::Forward,
                   VectorMath::Normalize(direction));
    }
}

TEST(VectorMathTest, SlerpAndAngleBetweenRotations) {
    Quaternion a = VectorMath::Euler(0, 0, 0);
    Quaternion b = VectorMath::Euler(0, 90, 0);
    EXPECT_NEAR(VectorMath::Angle(a, b), 90.f, 1e-3f);
    EXPECT_NEAR(VectorMath::Angle(VectorMath::Slerp(a, b, 0.5f), VectorMath::Euler(0, 45, 0)), 0.f, 0.05f);
    // t is clamped to 1, so 3 ends at b and does not turn past it.
    EXPECT_NEAR(VectorMath::Angle(VectorMath::Slerp(a, b, 3.f), b), 0.f, 0.05f);
    // The same rotation written with the opposite sign is no rotation apart.
    EXPECT_NEAR(VectorMath::Angle(b, -b), 0.f, 1e-3f);
}

TEST(BoundsTest, ClosestPointClampsOutsidePointsOntoTheBox) {
    // The arguments are centre and size. Half of 2, 4 and 6 on each side of (1, 0, 0) gives the
    // corners below.
    const Bounds box(Vector3(1.f, 0.f, 0.f), Vector3(2.f, -4.f, 6.f));  // a negative size counts as positive
    EXPECT_EQ(box.min(), Vector3(0.f, -2.f, -3.f));
    EXPECT_EQ(box.max(), Vector3(2.f, 2.f, 3.f));
    const struct {
        Vector3 point;
        Vector3 closest;
    } cases[] = {
        {{1.f, 1.f, 1.f}, {1.f, 1.f, 1.f}},     // inside: itself
        {{2.f, 2.f, 3.f}, {2.f, 2.f, 3.f}},     // on a corner
        {{5.f, 0.5f, 0.f}, {2.f, 0.5f, 0.f}},   // beyond one face
        {{-4.f, 9.f, -9.f}, {0.f, 2.f, -3.f}},  // beyond a corner
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.ClosestPoint(c.point), c.closest);
        // A point is inside exactly when it is its own closest point, so points on the border
        // count as contained.
        EXPECT_EQ(box.Contains(c.point), c.point == c.closest);
    }
    Bounds grown = box;
    // Only the x side has to move, from 2 to 4; the other sides stay.
    grown.Encapsulate(Vector3(4.f, 0.f, 0.f));
    EXPECT_EQ(grown.min(), box.min());
    EXPECT_EQ(grown.max(), Vector3(4.f, 2.f, 3.f));
}

}  // namespace
}  // namespace engine
