#pragma once

#include <memory>

#include "engine/render/render_pipeline.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class RadialFogPass;

// Adds the radial fog to game cameras whose volumes switch it on. Without the fog shader there is no
// material and no pass, and the fog is simply not drawn. Main thread only.
class RadialFogRendererFeature final : public engine::ScriptableRendererFeature {
public:
    static constexpr const char* kShaderName = "Hidden/RPG/RadialFog";

    engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::BeforeRenderingPostProcessing;

    RadialFogRendererFeature();
    ~RadialFogRendererFeature() override;

    void Create() override;
    void AddRenderPasses(engine::RenderPassQueue& queue, engine::Camera& camera) override;
    void SetupRenderPasses(engine::Camera& camera, engine::RenderTexture* colorTarget) override;
    void Dispose() override;

    const engine::Material* material() const { return material_.get(); }
    const RadialFogPass* pass() const { return pass_.get(); }

private:
    std::shared_ptr<engine::Material> material_;
    std::unique_ptr<RadialFogPass> pass_;
};

}  // namespace game
