#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace engine {
class Text;
}

namespace game {

// How many directions an outline ring copies the mesh in.
enum class OutlineQuality : int32_t {
    Fast = 4,
    Normal = 8,
};

// A label material's own outline and underlay settings, put back when the effect goes.
struct TmpSnapshot {
    bool outlineOn = false;
    float outlineWidth = 0;
    engine::Vector4 outlineColor{0.0f};
    bool underlayOn = false;
    engine::Vector4 underlayColor{0.0f};
    float underlayX = 0;
    float underlayY = 0;
    float underlayDilate = 0;
    float underlaySoftness = 0;
};

// An outline and a drop shadow: plain graphics get offset, recoloured copies of their mesh behind them
// (each marked with 1 in uv1.z); labels get their own material's outline and underlay switched on and
// tuned, and restored exactly when the effect is disabled.
class UIOutlineShadow : public engine::Behaviour, public engine::UiMeshModifier {
public:
    UIOutlineShadow() = default;
    // A clone keeps the settings; its label's material is its own, so it takes its own snapshot.
    UIOutlineShadow(const UIOutlineShadow& other)
        : Behaviour(other),
          UiMeshModifier(other),
          outlineEnabled(other.outlineEnabled),
          outlineColor(other.outlineColor),
          outlineWidth(other.outlineWidth),
          outlineExtraLeft(other.outlineExtraLeft),
          outlineExtraRight(other.outlineExtraRight),
          outlineExtraTop(other.outlineExtraTop),
          outlineExtraBottom(other.outlineExtraBottom),
          outlineQuality(other.outlineQuality),
          shadowEnabled(other.shadowEnabled),
          shadowColor(other.shadowColor),
          shadowOffset(other.shadowOffset),
          shadowFollowsOutline(other.shadowFollowsOutline),
          tmpOutlineWidth(other.tmpOutlineWidth),
          tmpShadowOffset(other.tmpShadowOffset),
          tmpShadowSoftness(other.tmpShadowSoftness),
          tmpShadowDilate(other.tmpShadowDilate) {}

    bool outlineEnabled = true;
    engine::Vector4 outlineColor{0, 0, 0, 1};
    // Pixels; each side's extra is added to it (negative thins that side).
    float outlineWidth = 2.0f;
    float outlineExtraLeft = 0;
    float outlineExtraRight = 0;
    float outlineExtraTop = 0;
    float outlineExtraBottom = 0;
    OutlineQuality outlineQuality = OutlineQuality::Normal;
    bool shadowEnabled = true;
    engine::Vector4 shadowColor{0, 0, 0, 0.5f};
    engine::Vector2 shadowOffset{2, -2};
    bool shadowFollowsOutline = true;
    // Labels, in distance-field units.
    float tmpOutlineWidth = 0.2f;
    engine::Vector2 tmpShadowOffset{0.5f, -0.5f};
    float tmpShadowSoftness = 0.2f;
    float tmpShadowDilate = 0;

    // Applies the label settings and rebuilds the mesh.
    void Refresh();
    // The offsets of the last mesh update: rings of the quality's directions, inner rings first.
    const std::vector<engine::Vector2>& outlineOffsets() const { return offsets_; }
    bool snapshotTaken() const { return snapshotTaken_; }

    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;

private:
    void BuildOutlineOffsets();
    static void AppendCopy(const std::vector<engine::UiVertex>& source, engine::Vector2 offset,
                           engine::Vector4 color, std::vector<engine::UiVertex>& output);
    // The label on this object when its own material has an outline; nullptr otherwise.
    engine::Text* OutlinedLabel();
    void ApplyTmp();
    void RestoreTmp();
    void MarkVerticesDirty();

    std::vector<engine::Vector2> offsets_;
    TmpSnapshot snapshot_;
    bool snapshotTaken_ = false;
};

}  // namespace game
