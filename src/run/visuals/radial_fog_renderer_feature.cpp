/*
 * Owns the fog material and the pass that draws with it, and queues that pass for each camera that
 * should show fog. Create builds both or neither, so the other methods treat a null pass as "no
 * fog". AddRenderPasses hands over the volume and SetupRenderPasses the colour target; the pass
 * needs both before it draws.
 */
#include "run/visuals/radial_fog_renderer_feature.h"

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/scene/camera.h"
#include "run/visuals/radial_fog_pass.h"
#include "run/visuals/radial_fog_volume.h"

namespace game {

RadialFogRendererFeature::RadialFogRendererFeature() = default;

RadialFogRendererFeature::~RadialFogRendererFeature() = default;

void RadialFogRendererFeature::Create() {
    // Dropping the old pair first lets Create run again without leaving a material or temporary
    // target behind.
    Dispose();
    std::shared_ptr<const engine::Shader> shader = engine::Shader::Find(kShaderName);
    if (!shader) return;
    material_ = std::make_shared<engine::Material>(std::move(shader), kShaderName);
    pass_ = std::make_unique<RadialFogPass>(material_, renderPassEvent);
}

void RadialFogRendererFeature::AddRenderPasses(engine::RenderPassQueue& queue, engine::Camera& camera) {
    if (!material_ || !pass_) return;
    if (camera.cameraType == engine::CameraType::Preview ||
        camera.cameraType == engine::CameraType::Reflection)
        return;
    const RadialFogVolume* volume = camera.volumeStack().GetComponent<RadialFogVolume>();
    if (volume == nullptr || !volume->IsActive()) return;
    pass_->SetVolume(volume);
    // Copied on each enqueue, so a change to the feature's event after Create still takes effect.
    pass_->renderPassEvent = renderPassEvent;
    queue.Enqueue(pass_.get());
}

void RadialFogRendererFeature::SetupRenderPasses(engine::Camera& /*camera*/,
                                                 engine::RenderTexture* colorTarget) {
    if (pass_) pass_->SetTarget(colorTarget);
}

void RadialFogRendererFeature::Dispose() {
    if (pass_) pass_->Dispose();
    pass_.reset();
    // The material is destroyed explicitly, after the pass that shares it is gone.
    if (material_) material_->Destroy();
    material_.reset();
}

}  // namespace game
