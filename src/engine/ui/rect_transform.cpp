#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {

namespace {

// The transform's own scale and rotation as seen on the screen plane.
glm::mat2 LocalLinear(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    const Quaternion rotation = transform.localRotation();
    const Vector3 xAxis = rotation * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 yAxis = rotation * Vector3{0.0f, scale.y, 0.0f};
    return glm::mat2{Vector2{xAxis}, Vector2{yAxis}};
}

}  // namespace

Rect RectTransform::rect() const {
    return Placement().local;
}

Rect RectTransform::GetScreenRect() const {
    return CornersBounds(GetScreenCorners());
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsScreenSized() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas();
}

RectPlacement RectTransform::Placement() const {
    if (IsScreenSized()) return PlaceOverScreen();
    const RectTransform* parent = parentRect();
    return PlaceInside(parent != nullptr ? parent->Placement() : RectPlacement::Screen());
}

RectPlacement RectTransform::PlaceOverScreen() const {
    const Vector2 screen = Screen::size();
    const Vector2 min = -screen * pivot_;
    return {screen * pivot_, glm::mat2{1.0f}, {min.x, min.y, screen.x, screen.y}};
}

RectPlacement RectTransform::PlaceInside(const RectPlacement& parent) const {
    const Vector2 outerMin = parent.local.min();
    const Vector2 outerSize = parent.local.size();
    const Vector2 anchorLow = outerMin + outerSize * anchorMin_;
    const Vector2 anchorHigh = outerMin + outerSize * anchorMax_;
    const Vector2 size = anchorHigh - anchorLow + sizeDelta_;
    const Vector2 pivotPosition = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
    const Vector2 min = -size * pivot_;
    return {parent.ToScreen(pivotPosition),
            parent.linear * LocalLinear(*transform()),
            {min.x, min.y, size.x, size.y}};
}

}  // namespace engine
