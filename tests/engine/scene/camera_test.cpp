/*
 * Checks that a camera holds its field of view between 1 and 179 degrees and ignores a NaN
 * request.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine {
namespace {

TEST(CameraTest, FieldOfViewIsClampedToAUsableAngle) {
    TestHost host;
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    struct Case {
        float requested, applied;
    };
    const Case cases[] = {{200.0f, 179.0f}, {0.0f, 1.0f}, {-5.0f, 1.0f}, {75.0f, 75.0f}};
    for (const Case& c : cases) {
        camera->SetFieldOfView(c.requested);
        EXPECT_EQ(camera->fieldOfView(), c.applied) << c.requested;
    }
    // NaN compares false with both limits, so an ordinary clamp could let it through; the angle
    // expected is the 75 applied by the last row.
    camera->SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(camera->fieldOfView(), 75.0f);
}

}  // namespace
}  // namespace engine
