#include "engine/tween/ramp.h"

#include <gtest/gtest.h>

#include "engine/test_host.h"

namespace engine {
namespace {

// Like a tween: nothing in the frame that started it, the eased value after, the end value exactly last.
TEST(RampTest, MovesFromTheNextFrameAndLandsOnItsEnd) {
    TestHost host{{.frameSeconds = 0.1f}};
    Ramp ramp;
    EXPECT_FALSE(ramp.Step(0.1f)) << "not started";
    ramp.Start(2, 4, 0.3f);
    EXPECT_FALSE(ramp.Step(0.1f)) << "the starting frame";
    host.Step();
    EXPECT_FLOAT_EQ(*ramp.Step(0.1f), 2 + 2 * (0.1f / 0.3f));
    EXPECT_FLOAT_EQ(*ramp.Step(0.1f), 2 + 2 * (0.2f / 0.3f));
    EXPECT_EQ(*ramp.Step(0.1f), 4) << "summed steps a hair short still land";
    EXPECT_FALSE(ramp.running());

    ramp.Start(1, 0, 0, Ease::OutQuad);
    host.Step();
    EXPECT_EQ(*ramp.Step(0), 0) << "no duration: the end at once";
    ramp.Start(1, 0, 1);
    ramp.Stop();
    host.Step();
    EXPECT_FALSE(ramp.Step(0.5f));
}

}  // namespace
}  // namespace engine
