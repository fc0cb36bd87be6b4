/*
 * Links a layout slot to a pooled item: the template is measured once at construction, the layout
 * then sets the position, and visibility changes borrow or return the item. The pool key taken at
 * construction is used for both directions, so an item goes back where it came from.
 */
#include "ui/lists/qls_place_holder.h"

#include "core/pool/pool_holder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/lists/qls_element.h"
#include "ui/widgets/ui_utility.h"

namespace game {

QLS_PlaceHolder::QLS_PlaceHolder(QLS_Element* baseElement, std::any data)
    : BaseElement(baseElement), Data(std::move(data)) {
    if (baseElement == nullptr) return;
    engine::RectTransform* rect = baseElement->rectTransform();
    BaseRectTransform = rect;
    ObjectKey = PoolHolder::GetKey(*baseElement);
    if (rect == nullptr) return;
    IsStretchHeight = UI_Utility::IsStretchHeight(rect);
    IsStretchWidth = UI_Utility::IsStretchWidth(rect);
    // Measured once, so later changes to the template's size do not reach existing entries.
    const engine::Rect size = rect->rect();
    ItemHeight = size.height;
    ItemWidth = size.width;
    Pivot = rect->pivot();
    RootAnchoredPosition = rect->anchoredPosition();
}

void QLS_PlaceHolder::SetVisible(bool visible) {
    // The comparison must come before the store, or no change would ever be seen.
    IsChangeState = IsVisible != visible;
    IsVisible = visible;
}

void QLS_PlaceHolder::UpdateData(engine::RectTransform* parent) {
    if (!IsVisible) {
        ReleaseData();
        return;
    }
    engine::Ref<PoolHolder> pool = PoolHolder::Instance();
    QLS_Element* base = BaseElement.Get();
    if (!pool || base == nullptr || parent == nullptr) return;
    // Overwrites element_ without returning an item already held, so call it only when the entry
    // has just become visible.
    QLS_Element* item =
        pool->Get(base, parent->transform(), engine::Vector3{0.0f}, engine::IdentityRotation(), ObjectKey);
    element_ = item;
    if (item != nullptr) item->SetupData(AnchoredPosition, Vector4D{}, Data);
}

void QLS_PlaceHolder::ReleaseData() {
    QLS_Element* item = element_.Get();
    // Cleared before the release, so a second call finds nothing to return.
    element_ = nullptr;
    if (item == nullptr) return;
    if (engine::Ref<PoolHolder> pool = PoolHolder::Instance()) pool->Release(item, ObjectKey);
}

void QLS_PlaceHolder::SetPositionData(engine::Vector2 topLeft, const Vector4D& /*margin*/) {
    // Shifts from the corner to the pivot, with y growing upwards. Corner (40, -10), size 100 by
    // 50 and pivot (0.5, 0.5) give (90, -35).
    AnchoredPosition = {topLeft.x + Pivot.x * ItemWidth, topLeft.y + (Pivot.y - 1.0f) * ItemHeight};
}

void QLS_PlaceHolder::PlaceHeldItem() {
    if (QLS_Element* item = element_.Get()) item->PlaceAt(AnchoredPosition);
}

}  // namespace game
