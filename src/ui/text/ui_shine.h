#pragma once

#include <memory>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_mesh_modifier.h"
#include "ui/text/shine_cycle.h"

namespace engine {
class Graphic;
}

namespace game {

// Gives the graphic on its object a shine material ("UI/Shine" unless another shader is set) and sweeps
// its band on a cycle. Each vertex carries its position relative to the rectangle's centre in uv1.x and
// uv1.y, and 0 in uv1.w; uv1.z is left to the outline's copies. The graphic's own material comes back
// when the effect is disabled or destroyed.
class UIShine : public engine::Behaviour, public engine::UiMeshModifier {
public:
    static constexpr const char* kShaderName = "UI/Shine";

    UIShine() = default;
    // A clone keeps the settings and makes its own material; the source's material, which its graphic was
    // cloned with, is not taken for the graphic's own.
    UIShine(const UIShine& other);

    std::shared_ptr<const engine::Shader> shader;
    engine::Vector4 shineColor{1.0f};
    float width = 0.25f;
    float softness = 0.6f;
    float angle = 20.0f;
    float intensity = 1.0f;
    bool playOnEnable = true;
    bool loop = true;
    float startDelay = 0.0f;
    float duration = 0.6f;
    float interval = 1.5f;
    ShineCurve curve;
    bool useUnscaledTime = true;
    bool previewInEditor = false;

    void Play();
    void Stop();
    void SetProgress(float progress);
    bool IsPlaying() const { return cycle_.playing(); }
    // The material made for the graphic, or nullptr.
    const std::shared_ptr<engine::Material>& material() const { return instance_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    void Update() override;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;
    void OnRectTransformDimensionsChange() override;

private:
    engine::Graphic* Target() const;
    void EnableTexCoord1();
    void ApplyMaterial();
    void RestoreMaterial();
    void PushSize();
    void PushStaticProperties();
    ShineCycle::Timing Timing() const;

    std::shared_ptr<engine::Material> instance_;
    std::shared_ptr<const engine::Material> previous_;
    // The source's material while a clone has not made its own yet.
    std::shared_ptr<const engine::Material> clonedFrom_;
    ShineCycle cycle_;
};

}  // namespace game
