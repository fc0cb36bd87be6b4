/*
 * Answers questions about a rectangle in screen points and moves it by them, leaving the geometry
 * to RectTransform and the camera.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <optional>

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    if (camera == nullptr) return rect.ContainsScreenPoint(screenPoint);
    // The drawn corners are in the canvas's layout space, so the point is taken there first;
    // without a result the answer is false.
    const std::optional<Vector2> inCanvas = camera->ScreenToCanvasSpace(screenPoint);
    return inCanvas && rect.ContainsScreenPoint(*inCanvas);
}

Vector2 RectTransformUtility::PivotScreenPosition(const RectTransform& rect) {
    return rect.Placement().origin;
}

void RectTransformUtility::SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint) {
    const RectTransform* parent = rect.parentRect();
    const RectPlacement outer = parent != nullptr ? parent->Placement() : RectPlacement::Screen();
    constexpr float kFlatDeterminant = 1e-12f;
    if (std::abs(glm::determinant(outer.linear)) < kFlatDeterminant) return;
    const Vector2 move = screenPoint - rect.Placement().origin;
    // Only the difference is converted, so the parent's origin plays no part: 10 pixels under a
    // parent scaled by 2 add 5 units.
    rect.SetAnchoredPosition(rect.anchoredPosition() + glm::inverse(outer.linear) * move);
}

}  // namespace engine
