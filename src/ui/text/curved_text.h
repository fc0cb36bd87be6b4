#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace game {

// What width the arc's angle spans.
enum class ArcSpan : int32_t {
    // The glyphs' horizontal extent.
    TextWidth = 0,
    // The graphic's rectangle.
    RectWidth = 1,
};

enum class BendMode : int32_t {
    // Each glyph is moved and turned as a whole, keeping its shape.
    Rigid = 0,
    // Each vertex is mapped on its own.
    Warp = 1,
};

// Bends a label, or any UI graphic, along a circular arc: a label through its pre-render event (its glyph
// vertices, four a quad, bent in place), another graphic through its mesh (six vertices a quad).
class CurvedText : public engine::Behaviour, public engine::UiMeshModifier {
public:
    CurvedText() = default;
    // A clone keeps the settings and finds its own label.
    CurvedText(const CurvedText& other)
        : Behaviour(other),
          UiMeshModifier(other),
          _arcAngle(other._arcAngle),
          _curvePivot(other._curvePivot),
          _span(other._span),
          _mode(other._mode) {}

    // Degrees in [-360, 360] spanned by the reference width; positive bends upward like a rainbow.
    float ArcAngle() const { return _arcAngle; }
    void SetArcAngle(float degrees);
    // x places the apex across the rectangle's width, y the baseline that stays at exactly the radius.
    engine::Vector2 CurvePivot() const { return _curvePivot; }
    void SetCurvePivot(engine::Vector2 pivot);
    ArcSpan Span() const { return _span; }
    void SetSpan(ArcSpan span);
    BendMode Mode() const { return _mode; }
    void SetMode(BendMode mode);

    // Bends again: the label re-lays out, another graphic rebuilds its mesh.
    void Refresh();
    // The label on this object (looked up once), or nullptr.
    engine::Text* Tmp();

    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles) override;

    // The last arc computed, in the graphic's rectangle space.
    struct Arc {
        engine::Vector2 centre{0.0f};
        float radius = 0;
        float left = 0;
        float right = 0;
    };
    const Arc& lastArc() const { return arc_; }

private:
    void OnTmpPreRender(engine::Text& label);
    // The arc for glyphs between left and right; false when it would leave them straight.
    bool TryGetArc(float left, float right);
    void BendVertices(std::span<engine::Vector3> positions, size_t groupSize) const;
    engine::Vector3 BendPoint(engine::Vector3 point) const;

    float _arcAngle = 60.0f;
    engine::Vector2 _curvePivot{0.5f, 0.5f};
    ArcSpan _span = ArcSpan::TextWidth;
    BendMode _mode = BendMode::Rigid;

    engine::Ref<engine::Text> label_;
    bool labelLookedUp_ = false;
    engine::ScopedConnection preRender_;
    engine::Vector2 pivot_{0.0f};
    Arc arc_;
};

}  // namespace game
