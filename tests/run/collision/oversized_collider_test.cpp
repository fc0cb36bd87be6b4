#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/collision/collision_test_fixture.h"

namespace game {
namespace {

using engine::Vector3;
using Log = std::vector<std::string>;

class OversizedColliderTest : public CollisionTest,
                              public ::testing::WithParamInterface<CustomCollisionManager::Broadphase> {};

// An enemy whose cylinder spans far more cells than the crowd fills stands outside the grid and still meets
// every arrow it covers, in the evaluation and in a sweep, through the grid as by brute force.
TEST_P(OversizedColliderTest, AColliderTooLargeForTheGridMeetsWhatItCovers) {
    Manager().SetBroadphase(GetParam());
    for (int index = 0; index < 8; ++index)
        Make("enemy" + std::to_string(index), Enemy({4.0f * static_cast<float>(index), 0.0f, 0.0f}));
    Shape giant = Enemy({0.0f, 0.0f, 0.0f});
    giant.radius = 100000.0f;
    Make("giant", giant);
    Make("near", Projectile({0.2f, 0.5f, 0.0f}));
    Make("far", Projectile({-9000.0f, 0.5f, 7000.0f}));
    Make("beyond", Projectile({-200000.0f, 0.5f, 0.0f}));

    Manager().EvaluateCollisions();
    EXPECT_EQ(TakeLog(), (Log{"enter enemy0 near", "enter near enemy0", "enter giant near",
                              "enter near giant", "enter giant far", "enter far giant"}));

    CustomCylinderCollider* arrow = Make("arrow", Projectile({50000.0f, 0.5f, 50000.0f}));
    EXPECT_FALSE(Manager().CheckSweptOverlaps(arrow, {50001.0f, 0.5f, 50000.0f}));
    EXPECT_EQ(TakeLog(), (Log{"enter arrow giant", "enter giant arrow"}));
}

INSTANTIATE_TEST_SUITE_P(Broadphases, OversizedColliderTest,
                         ::testing::Values(CustomCollisionManager::Broadphase::Grid,
                                           CustomCollisionManager::Broadphase::BruteForce));

}  // namespace
}  // namespace game
