/*
 * Bends the vertices of a label or another UI graphic onto a circular arc. A label is handled in
 * OnTmpPreRender, any other graphic in ModifyMesh, which steps aside when a label exists so that
 * nothing is bent twice. Both measure the horizontal extent, let TryGetArc fill pivot_ and arc_,
 * then pass the positions to BendVertices, which depends on those two fields. The setters only ask
 * for a rebuild; the bending happens when the mesh is next made.
 */
#include "ui/text/curved_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Limit for both a width and an angle in radians; anything smaller counts as no arc, which keeps
// the radius finite and nonzero.
constexpr float kSmallest = 1e-4f;

// Positions of one graphic's mesh while it is bent; shared by every instance (main thread only) and
// only ever grown, to the next power of two of the vertex count.
std::vector<engine::Vector3>& SharedPositions(size_t count) {
    // Often longer than count, so callers must cut it to the first count entries: 300 vertices
    // grow it from 256 to 512.
    static std::vector<engine::Vector3> positions(256);
    if (positions.size() < count) positions.resize(std::bit_ceil(count));
    return positions;
}

}  // namespace

void CurvedText::SetArcAngle(float degrees) {
    if (engine::Mathf::Approximately(_arcAngle, degrees)) return;
    _arcAngle = degrees;
    Refresh();
}

void CurvedText::SetCurvePivot(engine::Vector2 pivot) {
    const engine::Vector2 change = pivot - _curvePivot;
    // Compares squared lengths, so a move shorter than 1e-5 counts as no change.
    if (change.x * change.x + change.y * change.y < 1e-10f) return;
    _curvePivot = pivot;
    Refresh();
}

void CurvedText::SetSpan(ArcSpan span) {
    if (_span == span) return;
    _span = span;
    Refresh();
}

void CurvedText::SetMode(BendMode mode) {
    if (_mode == mode) return;
    _mode = mode;
    Refresh();
}

engine::Text* CurvedText::Tmp() {
    if (!labelLookedUp_) {
        // Set even when no label is found, so that a plain graphic is not searched again on each
        // call.
        labelLookedUp_ = true;
        label_ = gameObject()->GetComponent<engine::Text>();
    }
    return label_.Get();
}

void CurvedText::Refresh() {
    if (engine::Text* label = Tmp()) {
        label->MarkChanged();
    } else if (auto* graphic = gameObject()->GetComponent<engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void CurvedText::OnEnable() {
    if (engine::Text* label = Tmp(); label != nullptr && !preRender_.Connected())
        preRender_ = label->onPreRender.Connect(
            engine::Delegate<engine::Text&>::Bind<&CurvedText::OnTmpPreRender>(this));
    Refresh();
}

void CurvedText::OnDisable() {
    // Disconnected before the refresh, so the label's next layout comes out straight.
    preRender_.Disconnect();
    Refresh();
}

bool CurvedText::TryGetArc(float left, float right) {
    const engine::RectTransform* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect area = rect != nullptr ? rect->rect() : engine::Rect{};
    // The pivot is a fraction of the rectangle: x = -100, width 200 and a fraction of 0.5 give 0.
    pivot_ = {area.x + area.width * _curvePivot.x, area.y + area.height * _curvePivot.y};
    if (_span == ArcSpan::RectWidth) {
        left = area.x;
        right = area.x + area.width;
    }
    const float radians = _arcAngle * std::numbers::pi_v<float> / 180.0f;
    if (right - left <= kSmallest || std::abs(radians) < kSmallest) return false;
    // Arc length is radius times angle: a width of 200 at 60 degrees (1.047 radians) gives a
    // radius of about 191. A negative angle gives a negative radius, which puts the centre above
    // the pivot and makes the line sag.
    const float radius = (right - left) / radians;
    arc_ = {{pivot_.x, pivot_.y - radius}, radius, left, right};
    return true;
}

// Turns the horizontal distance from the pivot into an angle and the height above it into extra
// radius. With pivot (0, 0) and radius 100, (0, 10) stays in place, while (157, 0) gets a theta of
// about 1.57 and lands near (100, -100).
engine::Vector3 CurvedText::BendPoint(engine::Vector3 point) const {
    const float theta = (point.x - pivot_.x) / arc_.radius;
    const float distance = point.y - pivot_.y + arc_.radius;
    return {pivot_.x + distance * std::sin(theta), pivot_.y - arc_.radius + distance * std::cos(theta),
            point.z};
}

void CurvedText::BendVertices(std::span<engine::Vector3> positions, size_t groupSize) const {
    if (_mode == BendMode::Warp) {
        for (engine::Vector3& position : positions) position = BendPoint(position);
        return;
    }
    for (size_t first = 0; first + groupSize <= positions.size(); first += groupSize) {
        const std::span<engine::Vector3> group = positions.subspan(first, groupSize);
        engine::Vector3 low = group[0];
        engine::Vector3 high = group[0];
        for (const engine::Vector3& v : group) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        // The centre of the group's bounding box is the one point that is bent; the vertices keep
        // their offsets from it and are only turned, so the glyph is not distorted.
        const engine::Vector3 middle = (low + high) / 2.0f;
        const engine::Vector3 placed = BendPoint(middle);
        const float theta = (middle.x - pivot_.x) / arc_.radius;
        // A turn of -theta about the view axis.
        const float cosine = std::cos(-theta);
        const float sine = std::sin(-theta);
        for (engine::Vector3& v : group) {
            const engine::Vector3 local = v - middle;
            v = placed + engine::Vector3{local.x * cosine - local.y * sine, local.x * sine + local.y * cosine,
                                         local.z};
        }
    }
}

void CurvedText::OnTmpPreRender(engine::Text& label) {
    if (!isActiveAndEnabled()) return;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    // One extent across all submeshes, so the whole label shares a single arc.
    for (const engine::TextSubMesh& mesh : label.subMeshes()) {
        for (const engine::Vector3& v : mesh.vertices) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        }
    }
    // left stays above right when there was no vertex at all, because both still hold their
    // starting limits.
    if (left > right || !TryGetArc(left, right)) return;
    for (engine::TextSubMesh& mesh : label.subMeshes()) BendVertices(mesh.vertices, 4);
}

void CurvedText::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    if (!isActiveAndEnabled() || triangles.empty() || Tmp() != nullptr) return;
    std::vector<engine::Vector3>& positions = SharedPositions(triangles.size());
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < triangles.size(); ++i) {
        // Copied out because BendVertices needs positions packed side by side, while a UiVertex
        // also carries its colour.
        positions[i] = triangles[i].position;
        left = std::min(left, positions[i].x);
        right = std::max(right, positions[i].x);
    }
    if (!TryGetArc(left, right)) return;
    BendVertices(std::span(positions).first(triangles.size()), 6);
    for (size_t i = 0; i < triangles.size(); ++i) triangles[i].position = positions[i];
}

}  // namespace game
