#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {

Rect RectTransform::rect() const {
    const Placement placement = Place();
    const Vector2 min = -placement.size * pivot_;
    return {min.x, min.y, placement.size.x, placement.size.y};
}

Rect RectTransform::GetScreenRect() const {
    const Placement placement = Place();
    const Vector2 a = placement.origin + placement.scale * (-placement.size * pivot_);
    const Vector2 b = placement.origin + placement.scale * (placement.size * (Vector2{1.0f} - pivot_));
    const Vector2 low = glm::min(a, b);
    const Vector2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsScreenSized() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas();
}

RectTransform::Placement RectTransform::Place() const {
    const RectTransform* parent = parentRect();
    if (IsScreenSized()) {
        const Vector2 screen = Screen::size();
        return {screen * pivot_, Vector2{1.0f}, screen};
    }
    Placement outer;
    Vector2 outerMin;
    if (parent != nullptr) {
        outer = parent->Place();
        outerMin = -outer.size * parent->pivot_;
    } else {
        outer = {Vector2{0.0f}, Vector2{1.0f}, Screen::size()};
        outerMin = Vector2{0.0f};
    }
    const Vector2 anchorLow = outerMin + outer.size * anchorMin_;
    const Vector2 anchorHigh = outerMin + outer.size * anchorMax_;
    const Vector2 size = anchorHigh - anchorLow + sizeDelta_;
    const Vector2 pivotPosition = anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_;
    const Vector3 scale = transform()->localScale();
    return {outer.origin + outer.scale * pivotPosition, outer.scale * Vector2{scale.x, scale.y}, size};
}

}  // namespace engine
