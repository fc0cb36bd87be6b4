/*
 * Checks how long debug lines stay listed as the host steps through frames, including lines with a
 * duration of zero or NaN.
 */
#include "engine/fx/debug_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/test_host.h"

namespace engine {
namespace {

TEST(DebugDrawTest, LinesShowForTheirEngineTimeAndAtLeastThroughTheNextFrame) {
    TestHost host;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Vector4(1.0f), 0.0f);
    DebugDraw::Ray({0, 0, 0}, {0, 2, 0}, {1, 0, 0, 1}, 0.1f);
    DebugDraw::Line({0, 0, 0}, {0, 0, 3}, Vector4(1.0f), nan);
    ASSERT_EQ(DebugDraw::Showing().size(), 3u);
    // A ray is given a direction but stored by its end point.
    EXPECT_EQ(DebugDraw::Showing()[1].end, Vector3(0, 2, 0));

    host.Step();  // the frame after: all still show
    EXPECT_EQ(DebugDraw::Showing().size(), 3u);
    host.Step();
    // The zero and NaN lines are both gone after the second step; only the 0.1 s ray remains.
    ASSERT_EQ(DebugDraw::Showing().size(), 1u);
    EXPECT_EQ(DebugDraw::Showing()[0].color, Vector4(1, 0, 0, 1));
    host.Step(6);
    EXPECT_TRUE(DebugDraw::Showing().empty());
}

}  // namespace
}  // namespace engine
