/*
 * Tints one camera's picture in two copies, through the fog material into a temporary target and
 * then plainly back. For each camera the volume and target must be set before Execute, which does
 * nothing if either is absent, and OnCameraCleanup forgets both. The temporary target outlives the
 * camera and is kept until its description changes or Dispose runs.
 */
#include "run/visuals/radial_fog_pass.h"

#include "engine/fx/material.h"
#include "engine/render/render_texture.h"
#include "run/visuals/radial_fog_volume.h"

namespace game {

RadialFogPass::RadialFogPass(std::shared_ptr<engine::Material> material, engine::RenderPassEvent event)
    : material_(std::move(material)),
      colorId_(engine::Material::PropertyToID("_RadialFogColor")),
      centerId_(engine::Material::PropertyToID("_RadialFogCenter")),
      clearRadiusId_(engine::Material::PropertyToID("_RadialFogClearRadius")),
      densityId_(engine::Material::PropertyToID("_RadialFogDensity")),
      maxOpacityId_(engine::Material::PropertyToID("_RadialFogMaxOpacity")) {
    renderPassEvent = event;
    requiresDepthTexture = true;
}

RadialFogPass::~RadialFogPass() = default;

void RadialFogPass::SetTarget(engine::RenderTexture* target) {
    target_ = target;
    // A null target means the screen, so a separate flag has to tell "screen" from "not set".
    hasTarget_ = true;
}

void RadialFogPass::OnCameraSetup(engine::Camera& /*camera*/,
                                  const engine::RenderTextureDescriptor& cameraTarget) {
    engine::RenderTextureDescriptor wanted = cameraTarget;
    // The copy holds colour only, with one sample per pixel. These changes come before the
    // comparison below, since the stored descriptor has them too and would otherwise not match a
    // camera that uses depth or multisampling.
    wanted.depthBufferBits = 0;
    wanted.msaaSamples = 1;
    wanted.bindMS = false;
    if (temporary_ && temporary_->descriptor() == wanted && temporary_->IsCreated()) return;
    if (temporary_) temporary_->Release();
    temporary_ = std::make_unique<engine::RenderTexture>(wanted, kTemporaryTargetName);
    temporary_->filterMode = engine::FilterMode::Bilinear;
    temporary_->wrapMode = engine::TextureWrapMode::Clamp;
    temporary_->Create();
}

void RadialFogPass::Execute(engine::RenderContext& context, engine::Camera& /*camera*/) {
    if (!hasTarget_ || volume_ == nullptr || !volume_->IsActive() || !material_ || !temporary_) return;
    material_->SetColor(colorId_, volume_->color);
    material_->SetVector(centerId_, engine::Vector4(volume_->center, 0.0f));
    material_->SetFloat(clearRadiusId_, volume_->ClearRadius());
    material_->SetFloat(densityId_, volume_->Density());
    material_->SetFloat(maxOpacityId_, volume_->MaxOpacity());
    engine::CommandBuffer* list = engine::CommandBuffer::Get(kCommandListName);
    // The fog shader reads the camera's colour while it draws, and a target can't be reliably read
    // and written in one draw, hence the detour.
    list->Blit(target_, temporary_.get(), material_.get(), 0);
    list->Blit(temporary_.get(), target_);
    context.ExecuteCommandBuffer(*list);
    // The list goes back only after the context has taken its commands.
    engine::CommandBuffer::Release(list);
}

void RadialFogPass::OnCameraCleanup() {
    target_ = nullptr;
    hasTarget_ = false;
    volume_ = nullptr;
}

void RadialFogPass::Dispose() {
    if (temporary_) temporary_->Release();
    temporary_.reset();
}

}  // namespace game
