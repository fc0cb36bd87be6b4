#pragma once

#include <memory>

#include "engine/render/render_pipeline.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class RadialFogVolume;

// Draws the radial fog over one camera's picture: the camera's colour goes through the fog material into a
// temporary target and back. Needs the camera's depth. Holds the volume and target of the current camera
// only between its setup and cleanup. Main thread only.
class RadialFogPass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kTemporaryTargetName = "_RadialFogTemporaryColor";
    static constexpr const char* kCommandListName = "Radial Fog";

    RadialFogPass(std::shared_ptr<engine::Material> material, engine::RenderPassEvent event);
    ~RadialFogPass() override;

    void SetVolume(const RadialFogVolume* volume) { volume_ = volume; }
    // The camera's colour target; null for the screen.
    void SetTarget(engine::RenderTexture* target);

    void OnCameraSetup(engine::Camera& camera, const engine::RenderTextureDescriptor& cameraTarget) override;
    void Execute(engine::RenderContext& context, engine::Camera& camera) override;
    void OnCameraCleanup() override;
    // Releases the temporary target.
    void Dispose();

    const engine::RenderTexture* temporaryTarget() const { return temporary_.get(); }

private:
    std::shared_ptr<engine::Material> material_;
    const RadialFogVolume* volume_ = nullptr;
    engine::RenderTexture* target_ = nullptr;
    bool hasTarget_ = false;
    std::unique_ptr<engine::RenderTexture> temporary_;
    int colorId_;
    int centerId_;
    int clearRadiusId_;
    int densityId_;
    int maxOpacityId_;
};

}  // namespace game
