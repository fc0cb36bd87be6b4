/*
 * Finds an entry's two edges from its anchored position, size and pivot and compares them with the
 * window that the content anchor exposes along the scroll axis.
 */
#include "ui/lists/iqls_visible.h"

#include "ui/lists/qls_data.h"
#include "ui/lists/qls_place_holder.h"

namespace game {

bool QLS_VisibleVertical::IsVisible(const QLS_PlaceHolder& placeHolder, const QLS_Data& scrollData) {
    const float a = scrollData.ContentAnchor.y;
    const float viewport = scrollData.ViewportHeight;
    const float y = placeHolder.AnchoredPosition.y;
    const float h = placeHolder.ItemHeight;
    const float p = placeHolder.Pivot.y;
    // Content runs towards negative y, so the window spans -(a + viewport) to -a. With a = 100 and
    // a viewport of 300 that is -400 to -100; an entry from -50 down to -150 overlaps it.
    return y + h * (1.0f - p) >= -(a + viewport) && y - p * h <= -a;
}

bool QLS_VisibleHorizontal::IsVisible(const QLS_PlaceHolder& placeHolder, const QLS_Data& scrollData) {
    const float a = scrollData.ContentAnchor.x;
    const float viewport = scrollData.ViewportWidth;
    const float x = placeHolder.AnchoredPosition.x;
    const float w = placeHolder.ItemWidth;
    const float p = placeHolder.Pivot.x;
    return x - w * p <= viewport - a && x + w * (1.0f - p) >= -a;
}

std::unique_ptr<IQLS_Visible> QLS_VisibleFactory::Build(ScrollAxis axis) {
    switch (axis) {
        case ScrollAxis::Vertical:
            return std::make_unique<QLS_VisibleVertical>();
        case ScrollAxis::Horizontal:
            return std::make_unique<QLS_VisibleHorizontal>();
    }
    return std::make_unique<IqlsVisibleDefault>();
}

}  // namespace game
