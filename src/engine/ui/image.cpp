/*
 * Holds an image's sprite and fill settings within their ranges and copies them into the draw
 * item, while the panel shape goes into the mesh instead.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/platform/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

namespace {
int OriginCount(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : kFillOriginCount;
}
}  // namespace

float ClampFillAmount(float amount) {
    // NaN is caught first because every ordered comparison with it is false, so a clamp cannot be
    // relied on to remove it.
    return std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    // Keeps the origin valid for the method: 3 fits a radial fill, but Horizontal has only 0 and
    // 1, so it becomes 0.
    if (fillOrigin_ >= OriginCount(method)) fillOrigin_ = 0;
}

void Image::SetFillOrigin(int origin) {
    // Checked against the current method, so set the method first: origin 3 is refused while the
    // method is still Horizontal.
    if (origin >= 0 && origin < OriginCount(fillMethod_)) fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = ClampFillAmount(amount);
}

void Image::SetPanelShape(const PanelShape& shape) {
    if (shape == panelShape_) return;
    panelShape_ = shape;
    // The shape is built into the vertices, so a new one needs a new mesh.
    SetVerticesDirty();
}

void Image::PopulateMesh(std::vector<UiVertex>& triangles) const {
    const RectTransform* rect = rectTransform();
    if (panelShape_.IsPlain() || rect == nullptr) {
        Graphic::PopulateMesh(triangles);
        return;
    }
    AppendPanelTriangles(panelShape_, rect->rect(), color(), triangles);
}

void Image::WriteDrawing(UiDrawWriter& writer) const {
    UiDrawItem& item = writer.item();
    item.sprite = activeSprite();
    item.imageType = type_;
    item.fillMethod = fillMethod_;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
    item.fillAmount = fillAmount_;
}

}  // namespace engine
