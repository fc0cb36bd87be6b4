/*
 * Turns objects to the main camera's orientation on each run manager update, and can scale them
 * with distance so that they keep their size on screen. Billboards tick only while enabled and
 * share one camera reading per frame.
 */
#include "run/visuals/billboard_y.h"

#include <cmath>

#include "engine/object.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// What every billboard reads of the main camera, refreshed by the first billboard of an engine frame.
struct SharedCamera {
    engine::Ref<engine::Camera> camera;
    int64_t frame = -1;
    engine::Vector3 position{0.0f};
    engine::Vector3 forward = engine::VectorMath::Forward;
    engine::Vector3 backward = -engine::VectorMath::Forward;
    float viewHeightFactor = 0.0f;
    int64_t reads = 0;
};

SharedCamera& Shared() {
    static SharedCamera shared;
    return shared;
}

// Frame numbers start again with every boot.
const engine::StaticResetRegistration kBillboardYReset{"BillboardY", [] { Shared() = {}; }};

// The live camera state for this frame, or null without a main camera.
const SharedCamera* RefreshedCamera() {
    SharedCamera& shared = Shared();
    const int64_t frame = engine::Time::frameCount();
    if (shared.frame != frame) {
        // Marked before the lookup, so when there is no camera the search waits for the next frame
        // instead of repeating for each billboard.
        shared.frame = frame;
        if (!shared.camera) shared.camera = engine::Camera::main();
        if (const engine::Camera* camera = shared.camera.Get()) {
            const engine::Transform* view = camera->transform();
            shared.position = view->position();
            shared.forward = view->rotation() * engine::VectorMath::Forward;
            shared.backward = -shared.forward;
            // The height visible at distance 1: a 60 degree field of view gives 2 * tan(30°),
            // about 1.155.
            shared.viewHeightFactor = 2.0f * std::tan(camera->fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
            ++shared.reads;
        }
    }
    return shared.camera ? &shared : nullptr;
}

}  // namespace

int64_t BillboardY::SharedCameraReads() {
    return Shared().reads;
}

void BillboardY::Awake() {
    // Kept from waking so that each tick scales the original size, not the previous tick's result.
    baseScale_ = transform()->localScale();
}

void BillboardY::OnEnable() {
    GameplayManager::OnUpdateEvent += engine::Delegate<float>::Bind<&BillboardY::LateTick>(this);
}

void BillboardY::OnDisable() {
    // The event is static and outlives the billboard, so the same binding must be removed here or
    // it would go on calling this object.
    GameplayManager::OnUpdateEvent -= engine::Delegate<float>::Bind<&BillboardY::LateTick>(this);
}

void BillboardY::LateTick(float /*deltaTime*/) {
    const SharedCamera* camera = RefreshedCamera();
    if (camera == nullptr) return;
    engine::Transform* node = transform();
    // Uses the camera's direction, not its position, so all billboards with the same isReverse
    // stay parallel.
    node->SetRotation(engine::VectorMath::LookRotation(isReverse ? camera->backward : camera->forward));
    if (!isFakeOrthographic) return;
    const float distance = glm::length(node->position() - camera->position);
    // At 60 degrees, distance 10 and multiplier 0.1, the base scale grows by about 1.155; at
    // distance 20 by 2.31, which offsets the perspective shrinking.
    node->SetLocalScale(baseScale_ * (distance * camera->viewHeightFactor * orthoScaleMultiplier));
}

}  // namespace game
