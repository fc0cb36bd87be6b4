/*
 * Works out where a rectangle lies on screen from its anchors, pivot, size and transform, afresh
 * on each call: Placement climbs the parents to a root canvas or the screen and places each
 * rectangle inside the one above. Nothing is cached, so every query costs a walk up the hierarchy.
 * The setters solve the same equations backwards, and sizing changes pass through SetSizing, which
 * marks the layouts.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/screen.h"

namespace engine {

namespace {

// Below this the placement flattens the rectangle and cannot be undone.
constexpr float kFlatDeterminant = 1e-12f;

// The transform's own scale and rotation as seen on the screen plane.
glm::mat2 LocalLinear(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    const Quaternion rotation = transform.localRotation();
    // The images of the two axes become the matrix columns, and dropping their z is what flattens
    // a tilt: 60 degrees about y halves the drawn width.
    const Vector3 xAxis = rotation * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 yAxis = rotation * Vector3{0.0f, scale.y, 0.0f};
    return glm::mat2{Vector2{xAxis}, Vector2{yAxis}};
}

}  // namespace

void RectTransform::SetSizing(Vector2& field, Vector2 value) {
    // An unchanged value marks nothing, which spares a rebuild. Otherwise the field is written
    // first, so the new size is in place when the layout is marked.
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkResized(*this);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    // The pivot takes the share of the move that keeps the upper corner still. With pivot 0.5,
    // size 100 and position 0, moving the offset from -50 to -30 gives position 10 and size 80,
    // and the upper offset stays 50. The position is set before SetSizing so both values are final
    // when the layout is marked.
    anchoredPosition_ += change * (Vector2{1.0f} - pivot_);
    SetSizing(sizeDelta_, sizeDelta_ - change);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    anchoredPosition_ += change * pivot_;
    SetSizing(sizeDelta_, sizeDelta_ + change);
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    const RectPlacement placement = Placement();
    // A flattened placement has no inverse, as many local points share one screen point.
    if (std::abs(glm::determinant(placement.linear)) < kFlatDeterminant) return std::nullopt;
    return glm::inverse(placement.linear) * (screenPoint - placement.origin);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    // Has to be taken before the move, since Placement reads the current parents.
    const RectPlacement before = Placement();
    transform()->SetParent(parent, worldPositionStays);
    // Nothing to restore when the caller keeps the values, when the transform did not end up under
    // the requested parent, or when this is a root canvas, which covers the screen whatever its
    // anchors say.
    if (!worldPositionStays || transform()->parent() != parent || RootCanvasHere() != nullptr) return;
    const RectTransform* outerRect = parentRect();
    const RectPlacement outer = outerRect != nullptr ? outerRect->Placement() : RectPlacement::Screen();
    if (std::abs(glm::determinant(outer.linear)) < kFlatDeterminant) return;
    const Vector2 outerMin = outer.local.min();
    const Vector2 outerSize = outer.local.size();
    const Vector2 anchorSpan = outerSize * (anchorMax_ - anchorMin_);
    // The point that anchoredPosition counts from, in the new parent's space; it is the sum in
    // PlaceInside without the position.
    const Vector2 anchorPivot = outerMin + outerSize * anchorMin_ + anchorSpan * pivot_;
    const Vector2 pivotInParent = glm::inverse(outer.linear) * (before.origin - outer.origin);
    anchoredPosition_ = pivotInParent - anchorPivot;
    // A rectangle 200 wide under a parent 800 wide with anchors 0 and 0.5 gets 200 - 400 = -200.
    sizeDelta_ = before.local.size() - anchorSpan;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize =
        parent != nullptr ? parent->rect().size() : RectPlacement::Screen().local.size();
    Vector2 sized = sizeDelta_;
    // In a parent 800 wide with anchors 0.25 and 0.75, a size of 300 gives 300 - 400 = -100. The
    // other axis keeps its value.
    sized[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizing(sizeDelta_, sized);
}

Rect RectTransform::rect() const {
    return Placement().local;
}

Rect RectTransform::GetScreenRect() const {
    return CornersBounds(GetScreenCorners());
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    // Looks at the direct parent only, so a parent object without a RectTransform ends the climb
    // and the screen stands in for it.
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

const Canvas* RectTransform::RootCanvasHere() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
}

RectPlacement RectTransform::Placement() const {
    if (const Canvas* canvas = RootCanvasHere()) return PlaceOverScreen(canvas->scaleFactor());
    const RectTransform* parent = parentRect();
    return PlaceInside(parent != nullptr ? parent->Placement() : RectPlacement::Screen());
}

RectPlacement RectTransform::PlaceOverScreen(float scaleFactor) const {
    const Vector2 screen = Screen::size();
    // The size is in canvas units: a screen 1920 wide at factor 2 is 960 units, and the linear
    // part scales it back to cover the screen. The factor must not be 0.
    const Vector2 size = screen / scaleFactor;
    const Vector2 min = -size * pivot_;
    return {screen * pivot_, glm::mat2{scaleFactor}, {min.x, min.y, size.x, size.y}};
}

RectPlacement RectTransform::PlaceInside(const RectPlacement& parent) const {
    const Vector2 outerMin = parent.local.min();
    const Vector2 outerSize = parent.local.size();
    const Vector2 anchorLow = outerMin + outerSize * anchorMin_;
    const Vector2 anchorHigh = outerMin + outerSize * anchorMax_;
    const Vector2 size = anchorHigh - anchorLow + sizeDelta_;
    // anchoredPosition is in the parent's units, so the parent's scale and turn apply to it but
    // this object's own do not.
    const Vector2 pivotPosition = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
    const Vector2 min = -size * pivot_;
    return {parent.ToScreen(pivotPosition),
            parent.linear * LocalLinear(*transform()),
            {min.x, min.y, size.x, size.y}};
}

}  // namespace engine
