#pragma once

#include <optional>

#include "engine/platform/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_placement.h"

namespace engine {

class Canvas;

// The rectangle of a UI object, laid out inside its parent's rectangle (the screen for a root canvas
// or an object without a RectTransform parent). The anchors are fractions of the parent's rectangle;
// the pivot is a fraction of this one; anchoredPosition places the pivot relative to the point between
// the anchors that the pivot picks; sizeDelta is the size beyond the distance between the anchors.
// Local scale (x, y) and rotation of the transforms are applied about each pivot; a rotation about x or y
// flattens the rectangle as an orthographic view would.
class RectTransform final : public Component {
public:
    // The setters of the anchors and the size (sizeDelta, the offsets, SetSizeWithCurrentAnchors) mark the
    // layouts the size reaches for a rebuild when it changes.
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { SetSizing(anchorMin_, anchor); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { SetSizing(anchorMax_, anchor); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { SetSizing(sizeDelta_, size); }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    // The lower-left and upper-right corners relative to the anchors they go with. Setting one moves
    // that corner alone (sizeDelta and anchoredPosition change, the other corner stays).
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2{1.0f} - pivot_); }
    void SetOffsetMax(Vector2 offset);

    // Sets the drawn size along an axis (0 horizontal, 1 vertical) by changing sizeDelta; anchors stay.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own space, whose origin is the pivot.
    Rect rect() const;
    // The smallest axis-aligned rectangle around the drawn one, in screen pixels (origin at the bottom left).
    Rect GetScreenRect() const;
    // The drawn corners in screen pixels.
    ScreenCorners GetScreenCorners() const { return Placement().Corners(); }
    bool ContainsScreenPoint(Vector2 point) const { return CornersContain(GetScreenCorners(), point); }
    // A screen point in this rectangle's own space (origin at the pivot); none when the rectangle is
    // flattened to a line or a point (a zero scale).
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint) const;
    Vector2 LocalPointToScreen(Vector2 localPoint) const { return Placement().ToScreen(localPoint); }

    // Moves the object under parent (nullptr: a root) as Transform::SetParent does. With
    // worldPositionStays the rectangle keeps where it is drawn (its pivot's screen point, its size,
    // turn and scale) by changing anchoredPosition and sizeDelta; otherwise its values stay as they are.
    // Behaviours on the object and below hear OnTransformParentChanged.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // How this rectangle maps to the screen, walking up its parents.
    RectPlacement Placement() const;
    // Where it lies given where its parent's rectangle lies (RectPlacement::Screen() without a RectTransform
    // parent), for a walk down the hierarchy that places each rectangle once. A root canvas instead
    // covers the screen (PlaceOverScreen); the walk knows which it is.
    RectPlacement PlaceInside(const RectPlacement& parent) const;
    // scaleFactor: the root canvas's (Canvas::scaleFactor).
    RectPlacement PlaceOverScreen(float scaleFactor = 1.0f) const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* parentRect() const;

private:
    void SetSizing(Vector2& field, Vector2 value);
    // The Canvas of this object when it is a root canvas.
    const Canvas* RootCanvasHere() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
};

}  // namespace engine
