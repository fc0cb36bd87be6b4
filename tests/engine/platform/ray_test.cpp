/*
 * Checks where rays cut a plane and what rays and planes do with a zero vector. The parameterized
 * cases cast a ray at one fixed plane, turn the returned distance into a point and compare that
 * with the expected point. A case without an expected point must give no distance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/ray.h"

namespace engine {
namespace {

struct PlaneCutCase {
    const char* name;
    Ray ray;
    // Empty when the ray must miss; starting on the plane counts as a miss too.
    std::optional<Vector3> expected;
};

class PlaneCutTest : public ::testing::TestWithParam<PlaneCutCase> {};

// The ground plane at height 2: a ray meets it only in front of its origin and only when it is not level.
TEST_P(PlaneCutTest, MeetsTheGroundOnlyInFrontOfTheRay) {
    const Plane ground(VectorMath::Up, {5.0f, 2.0f, -3.0f});
    const std::optional<float> along = ground.Raycast(GetParam().ray);
    ASSERT_EQ(along.has_value(), GetParam().expected.has_value());
    if (!along) return;
    // The distance runs along the normalised direction: the slanted ray drops 4 and moves 4
    // forward, so it travels about 5.66 to reach (0, 2, 4).
    const Vector3 point = GetParam().ray.GetPoint(*along);
    EXPECT_NEAR(point.x, GetParam().expected->x, 1e-4f);
    EXPECT_NEAR(point.y, GetParam().expected->y, 1e-4f);
    EXPECT_NEAR(point.z, GetParam().expected->z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, PlaneCutTest,
    ::testing::Values(PlaneCutCase{"StraightDown", Ray({1, 10, 1}, {0, -1, 0}), Vector3{1, 2, 1}},
                      // Not normalised by the caller: the ray normalises it.
                      PlaneCutCase{"Slanted", Ray({0, 6, 0}, {0, -4, 4}), Vector3{0, 2, 4}},
                      PlaneCutCase{"FromBelowLookingUp", Ray({0, -1, 0}, {0, 1, 0}), Vector3{0, 2, 0}},
                      PlaneCutCase{"Level", Ray({0, 6, 0}, {1, 0, 0}), std::nullopt},
                      PlaneCutCase{"PointingAway", Ray({0, 6, 0}, {0, 1, 1}), std::nullopt},
                      PlaneCutCase{"OnThePlane", Ray({0, 2, 0}, {0, -1, 0}), std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RayTest, AZeroDirectionOrNormalFallsBackInsteadOfNaN) {
    const Ray ray({1, 2, 3}, Vector3(0.0f));
    EXPECT_EQ(ray.direction, VectorMath::Forward);
    // The zero normal becomes Up before the distance is worked out, giving -(1 * 4) = -4 for a
    // point at height 4.
    const Plane plane(Vector3(0.0f), {0, 4, 0});
    EXPECT_EQ(plane.normal, VectorMath::Up);
    EXPECT_FLOAT_EQ(plane.distance, -4.0f);
}

}  // namespace
}  // namespace engine
