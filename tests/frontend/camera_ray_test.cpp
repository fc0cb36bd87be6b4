#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/ray.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "frontend/camera_projection.h"

namespace frontend {
namespace {

// The arena camera's pose: above and behind the ground, looking down at the origin.
engine::Camera* ArenaCamera(engine::Rect pixelRect) {
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    const engine::Vector3 position{0.0f, 12.0f, -9.0f};
    camera->transform()->SetPosition(position);
    camera->transform()->SetRotation(engine::VectorMath::LookRotation(-position));
    camera->SetFieldOfView(50.0f);
    camera->SetPixelRect(pixelRect);
    return camera;
}

// A ground point drawn at a pixel is where the ray through that pixel meets the ground, for the whole
// screen and for a camera drawing into a part of it.
TEST(CameraRayTest, TheRayThroughADrawnPointLandsOnThatPoint) {
    for (const engine::Rect rect : {engine::Rect{0, 0, 1080, 1920}, engine::Rect{100, 300, 540, 960}}) {
        engine::TestHost host;
        engine::Camera* camera = ArenaCamera(rect);
        const CameraProjection projection = CameraProjection::Of(*camera);
        const engine::Plane ground(engine::VectorMath::Up, engine::Vector3(0.0f));
        for (const engine::Vector3 world :
             {engine::Vector3{0, 0, 0}, engine::Vector3{3, 0, 4}, engine::Vector3{-5, 0, -2}}) {
            const std::optional<engine::Vector2> pixel = projection.WorldToScreen(world);
            ASSERT_TRUE(pixel.has_value());
            const engine::Ray ray = camera->ScreenPointToRay(*pixel);
            const std::optional<float> along = ground.Raycast(ray);
            ASSERT_TRUE(along.has_value());
            const engine::Vector3 hit = ray.GetPoint(*along);
            EXPECT_NEAR(hit.x, world.x, 1e-3f);
            EXPECT_NEAR(hit.y, 0.0f, 1e-3f);
            EXPECT_NEAR(hit.z, world.z, 1e-3f);
        }
        // Looking level, the upper half of the picture is sky: its rays never reach the ground.
        camera->transform()->SetRotation(engine::VectorMath::LookRotation(engine::VectorMath::Forward));
        const engine::Ray sky = camera->ScreenPointToRay({rect.x + rect.width / 2, rect.y + rect.height});
        EXPECT_EQ(ground.Raycast(sky), std::nullopt);
    }
}

TEST(CameraRayTest, AnOrthographicCameraCastsParallelRaysFromItsPlane) {
    engine::TestHost host;
    engine::Camera* camera = ArenaCamera({0, 0, 1000, 2000});
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    const engine::Ray centre = camera->ScreenPointToRay({500, 1000});
    const engine::Ray top = camera->ScreenPointToRay({500, 2000});
    EXPECT_NEAR(glm::length(centre.direction - top.direction), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(centre.origin - camera->transform()->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(top.origin - centre.origin), 10.0f, 1e-4f);
}

}  // namespace
}  // namespace frontend
