#pragma once

#include <memory>
#include <string>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ramp.h"
#include "engine/ui/graphic.h"

namespace game {

// One status effect's screen overlay on its own UI node: a tinted graphic whose alpha is the intensity,
// faded by this overlay's own frame update, and for poison and burning a fog drawn each frame into a small
// off-screen texture the overlay's material samples.
class StatusScreenOverlay final : public engine::Behaviour {
public:
    static constexpr int MinFogTextureSize = 16;
    static constexpr const char* LiteKeyword = "_LITE";

    // A new overlay stretched over parent at siblingIndex, shown; none without a parent or a shader.
    static StatusScreenOverlay* Create(const std::string& objectName, engine::GameObject* parent,
                                       int siblingIndex, const std::shared_ptr<const engine::Shader>& shader,
                                       engine::Vector4 tint,
                                       const std::shared_ptr<const engine::Shader>& fogShader, bool lowEnd,
                                       int fogDownscale, const std::string& noiseTexture);
    // Compiles the shader's variants (with the lite keyword when lite) once per process.
    static void WarmUpShader(const std::shared_ptr<const engine::Shader>& shader, bool lite);

    void Init(engine::Graphic* graphic, const std::shared_ptr<const engine::Shader>& shader,
              const std::shared_ptr<const engine::Shader>& fogShader, engine::Vector4 tint, bool lowEnd,
              int fogDownscale, const std::string& noiseTexture);

    // Fades from the current intensity to target (clamped to 0..1); at once without a duration or a change.
    void FadeTo(float target, float duration);
    // Stops the fade and hides the overlay.
    void HideImmediately();
    // Writes the palette colours, when the shader has them.
    void SetPalette(engine::Vector4 poisonColor, engine::Vector4 deepColor);
    // Puts back the palette colours the shader came with.
    void ResetPalette();
    // Sets the intensity: the graphic's alpha, shown above 0.001. Showing a fog overlay draws its fog at
    // once.
    void Apply(float value);
    // Draws the fog into a texture fogDownscale times smaller than the screen (at least 16 x 16).
    void RenderFog();
    void ReleaseFogTexture();

    float intensity() const { return intensity_; }
    bool fading() const { return fade_.running(); }
    engine::Graphic* graphic() const { return graphic_.Get(); }
    const std::shared_ptr<engine::Material>& overlayMaterial() const { return overlayMaterial_; }
    const std::shared_ptr<engine::Material>& fogMaterial() const { return fogMaterial_; }
    const engine::RenderTexture* fogTexture() const { return fogTexture_.get(); }
    bool hasPalette() const { return hasPalette_; }

    void Update() override;
    void OnDestroy() override;

private:
    // Stops the running fade, leaving the intensity where it is.
    void CancelFade();
    void StepFade();

    engine::Ref<engine::Graphic> graphic_;
    std::shared_ptr<engine::Material> overlayMaterial_;
    std::shared_ptr<engine::Material> fogMaterial_;
    std::unique_ptr<engine::RenderTexture> fogTexture_;
    engine::Vector4 tint_{1.0f};
    // The running fade, stepped by this overlay's own frame update.
    engine::Ramp fade_;
    float intensity_ = 0;
    int fogDownscale_ = 4;
    bool hasPalette_ = false;
    engine::Vector4 defaultPoisonColor_{0.0f};
    engine::Vector4 defaultDeepColor_{0.0f};
};

}  // namespace game
