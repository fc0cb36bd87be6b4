/*
 * Checks how billboards turn and scale with the main camera. The tests drive them by invoking the
 * gameplay manager's static update event directly, while stepping the host is what moves the
 * engine on to a new frame. The two are separate on purpose here: billboards share one camera
 * reading per engine frame, so several update events without a step reuse the same reading.
 */
#include "run/visuals/billboard_y.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

using engine::VectorMath::Forward;

class BillboardYTest : public ::testing::Test {
protected:
    BillboardYTest() {
        camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        // The tilt keeps the camera's forward well apart from the world's, so a billboard that was
        // not turned cannot pass the facing checks.
        camera->transform()->SetRotation(engine::VectorMath::Euler(30.0f, 20.0f, 0.0f));
        engine::Camera::SetMain(camera);
    }

    BillboardY* AddBillboard(engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->transform()->SetPosition(position);
        // A starting scale other than 1 shows whether the factor multiplies the object's own scale
        // or replaces it.
        object->transform()->SetLocalScale({2, 2, 2});
        return object->AddComponent<BillboardY>();
    }

    engine::Vector3 Facing(const BillboardY& billboard) const {
        return billboard.transform()->rotation() * Forward;
    }
    engine::Vector3 CameraForward() const { return camera->transform()->rotation() * Forward; }

    engine::TestHost host;
    engine::Camera* camera = nullptr;
};

// Compares by the length of the difference, so the tolerance covers all three components together
// and rounding in the quaternion maths does not fail a test.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f) << what;
}

TEST_F(BillboardYTest, FacesAlongTheCameraOrAwayFromItWhenReversed) {
    BillboardY* ahead = AddBillboard({0, 0, 10});
    BillboardY* reversed = AddBillboard({0, 0, 10});
    reversed->isReverse = true;
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    ExpectNear(Facing(*ahead), CameraForward(), "along the camera");
    ExpectNear(Facing(*reversed), -CameraForward(), "away from the camera");
    EXPECT_EQ(ahead->transform()->localScale(), (engine::Vector3{2, 2, 2})) << "no scaling unless asked";
}

TEST_F(BillboardYTest, FakeOrthographicScalesWithDistanceTimesTheViewHeight) {
    BillboardY* label = AddBillboard({0, 0, 10});
    label->isFakeOrthographic = true;
    camera->transform()->SetPosition({0, 0, 4});
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    // The camera at z 4 and the label at z 10 are 6 apart in a straight line; the depth along the
    // tilted view would be shorter. The view height there is 6 * 2 * tan(30°), about 6.93, with
    // 30° as half the field of view. Times 0.05 that gives about 0.346, so a scale of 2 becomes
    // about 0.693.
    const float factor = 6.0f * 2.0f * std::tan(30.0f * engine::Mathf::Deg2Rad) * 0.05f;
    EXPECT_NEAR(label->transform()->localScale().x, 2.0f * factor, 1e-4f);
    EXPECT_NEAR(label->transform()->localScale().z, 2.0f * factor, 1e-4f);
}

TEST_F(BillboardYTest, TwoHundredBillboardsReadTheCameraOncePerFrameAndOnlyWhileEnabled) {
    std::vector<BillboardY*> labels;
    for (int i = 0; i < 200; ++i) labels.push_back(AddBillboard({static_cast<float>(i), 0, 10}));
    labels.back()->SetEnabled(false);
    // The counter is static and may already hold reads from earlier tests, so only the difference
    // from this point counts.
    const int64_t before = BillboardY::SharedCameraReads();
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    GameplayManager::OnUpdateEvent.Invoke(0.016f);  // the same engine frame
    EXPECT_EQ(BillboardY::SharedCameraReads() - before, 1);
    host.Step();
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    EXPECT_EQ(BillboardY::SharedCameraReads() - before, 2);
    ExpectNear(Facing(*labels.front()), CameraForward(), "ticked");
    ExpectNear(Facing(*labels.back()), Forward, "a disabled billboard is not ticked");
}

TEST_F(BillboardYTest, WithoutAMainCameraItKeepsItsLastPose) {
    BillboardY* label = AddBillboard({0, 0, 10});
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    const engine::Quaternion turned = label->transform()->rotation();
    engine::Camera::SetMain(nullptr);
    camera->gameObject()->SetActive(false);
    engine::Destroy(camera->gameObject());
    // The step carries out the destruction and also starts a new engine frame, so the update below
    // cannot reuse the camera reading shared in the earlier one.
    host.Step();
    // Changed after the last good update, so an update that wrote back a remembered scale would
    // show.
    label->transform()->SetLocalScale({5, 5, 5});
    GameplayManager::OnUpdateEvent.Invoke(0.016f);
    EXPECT_EQ(label->transform()->rotation(), turned);
    EXPECT_EQ(label->transform()->localScale(), (engine::Vector3{5, 5, 5}));
}

}  // namespace
}  // namespace game
