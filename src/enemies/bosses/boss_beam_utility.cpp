/*
 * Prepares beam effects in two separate ways: one changes the materials under a root so that they
 * draw late and ignore depth, the other turns a transform at a target and stretches one local axis
 * across the gap. Nothing is kept between calls, so the caller passes the unstretched scale each
 * time.
 */
#include "enemies/bosses/boss_beam_utility.h"

#include <cmath>

#include "engine/fx/particle_system_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

constexpr int kTransparentQueueBelow = 2999;
// The depth test's "always pass".
constexpr float kZTestAlways = 8;
constexpr float kMinimumBeamLength = 0.05f;

}  // namespace

void BossBeamUtility::DrawOverScene(engine::GameObject* root, int renderQueue) {
    if (root == nullptr) return;
    for (engine::ParticleSystemRenderer* renderer :
         root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        // These are shared materials, so other renderers holding the same ones change too.
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            const int queue = material->renderQueue();
            if (queue > kTransparentQueueBelow && queue < renderQueue) material->SetRenderQueue(renderQueue);
            if (material->HasProperty("_ZTest")) material->SetFloat("_ZTest", kZTestAlways);
        }
    }
}

float BossBeamUtility::AimStretched(engine::Transform* beam, BeamAxis axis, engine::Vector3 target,
                                    float authoredLength, engine::Vector3 baseLocalScale) {
    if (beam == nullptr || authoredLength <= 0) return 0;
    const engine::Vector3 d = target - beam->position();
    const float length = glm::length(d);
    if (length < kMinimumBeamLength) return 0;
    engine::Quaternion rotation = engine::VectorMath::LookRotation(d / length, engine::VectorMath::Up);
    // LookRotation aims local Z at the target; a quarter turn about local X brings local Y there
    // instead.
    if (axis == BeamAxis::Up)
        rotation = rotation * engine::VectorMath::AngleAxis(90.0f, engine::VectorMath::Right);
    beam->SetRotation(rotation);
    // The base scale goes back first, so the measured length holds no stretch from an earlier
    // call. With an authored length of 2, a world scale of 1 and a target 10 away, the stretch is
    // 5.
    beam->SetLocalScale(baseLocalScale);
    const int component = axis == BeamAxis::Up ? 1 : 2;
    const float worldLength = std::fabs(beam->lossyScale()[component]) * authoredLength;
    if (worldLength <= 0.0001f) return 0;
    const float stretch = length / worldLength;
    engine::Vector3 scale = baseLocalScale;
    scale[component] *= stretch;
    beam->SetLocalScale(scale);
    return stretch;
}

}  // namespace game
