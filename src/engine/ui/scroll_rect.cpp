/*
 * Turns drag events, inertia and direct position requests into a new anchored position for the
 * content. Both rectangles are measured in the viewport's own space into viewBounds_ and
 * contentBounds_, and CalculateOffset works from these cached bounds, so UpdateBounds has to run
 * before it. The drag handlers move the content at once; LateUpdate glides it, measures the speed
 * of a drag for the glide that follows, and compares the result with the previous frame's to raise
 * onValueChanged_.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Below this a velocity component counts as stopped.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.Get()) return set;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetDecelerationRate(float rate) {
    if (std::isfinite(rate)) decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

bool ScrollRect::MeasureBounds(Bounds2D& view, Bounds2D& content) const {
    const RectTransform* port = viewport();
    const RectTransform* moved = content_.Get();
    if (port == nullptr || moved == nullptr) return false;
    const Rect own = port->rect();
    view = {own.min(), own.max()};
    bool first = true;
    // The content's corners arrive in screen space; each is converted, and the first one seeds min
    // and max so that the default zeros never enter the box.
    for (const Vector2 corner : moved->GetScreenCorners()) {
        const std::optional<Vector2> local = port->ScreenPointToLocal(corner);
        if (!local) return false;
        content.min = first ? *local : glm::min(content.min, *local);
        content.max = first ? *local : glm::max(content.max, *local);
        first = false;
    }
    // Example: with a view from 0 to 100 and content from 0 to 40 at pivot 0, the excess is 60 and
    // the center 20 - 60 * -0.5 = 50, so the content counts as 0 to 100. It grew away from its
    // pivot, and a small content in its place therefore shows no gap to correct.
    const Vector2 excess = view.size() - content.size();
    const Vector2 pivot = moved->pivot();
    for (const int axis : {0, 1}) {
        if (excess[axis] <= 0) continue;
        const float center =
            (content.min[axis] + content.max[axis]) * 0.5f - excess[axis] * (pivot[axis] - 0.5f);
        content.min[axis] = center - view.size()[axis] * 0.5f;
        content.max[axis] = center + view.size()[axis] * 0.5f;
    }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0.0f};
    if (movementType_ == MovementType::Unrestricted) return offset;
    // The widened content is at least as large as the view, so no more than one side of an axis
    // can show a real gap. With a view from 0 to 100 and content moved to 10 to 310, toMin is -10
    // and the content goes back by 10. The 0.001 margin keeps rounding errors from counting as
    // gaps.
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float toMax = viewBounds_.max.x - max.x;
        const float toMin = viewBounds_.min.x - min.x;
        if (toMin < -0.001f) {
            offset.x = toMin;
        } else if (toMax > 0.001f) {
            offset.x = toMax;
        }
    }
    if (vertical_) {
        const float toMax = viewBounds_.max.y - max.y;
        const float toMin = viewBounds_.min.y - min.y;
        if (toMax > 0.001f) {
            offset.y = toMax;
        } else if (toMin < -0.001f) {
            offset.y = toMin;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content_.Get();
    if (moved == nullptr) return;
    const Vector2 current = moved->anchoredPosition();
    // A switched-off axis is put back before the comparison, so movement along that axis alone
    // neither moves nor remeasures anything.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    moved->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2D view;
    Bounds2D content;
    if (!MeasureBounds(view, content)) return 0.0f;
    const float hidden = content.size()[axis] - view.size()[axis];
    // Nothing is hidden on this axis, so the division below would be by zero or by a tiny number.
    if (hidden <= 0 || Mathf::Approximately(content.size()[axis], view.size()[axis]))
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200 and reads 50 / 200 = 0.25.
    // Unrestricted content can read below 0 or above 1.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* moved = content_.Get();
    if (moved == nullptr || !std::isfinite(value)) return;
    // Pending layouts may still change the content's size, and hidden depends on it, so they run
    // before the measuring.
    LayoutRebuilder::RebuildPending();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden and the view starting at 0 wants the
    // content's edge at -50. The value is not clamped here.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    const float change = wantedMin - contentBounds_.min[axis];
    if (std::fabs(change) <= 0.01f) return;
    Vector2 position = moved->anchoredPosition();
    position[axis] += change;
    moved->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateBounds();
}

bool ScrollRect::LocalCursor(Vector2 screenPoint, Vector2& local) const {
    const RectTransform* port = viewport();
    if (port == nullptr) return false;
    const std::optional<Vector2> point = port->ScreenPointToLocal(screenPoint);
    // The output is written only when the point converts; callers rely on the returned flag.
    if (point) local = *point;
    return point.has_value();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!isActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    // From where the pointer was pressed, so the content keeps under the finger.
    if (!LocalCursor(event.pressPosition, pointerStartCursor_)) return;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    Vector2 cursor;
    if (!dragging_ || !isActiveAndEnabled() || content_.Get() == nullptr ||
        !LocalCursor(event.position, cursor))
        return;
    UpdateBounds();
    // Computed from the start of the drag and not from the last event, so clamping does not add
    // up: a pointer that went past the edge has to come back before the content follows again.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
    position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // OnDrag ignores events until a new OnBeginDrag, so a drag cut short here does not resume when
    // the object is enabled again.
    dragging_ = false;
    velocity_ = Vector2{0.0f};
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content_.Get();
    if (moved == nullptr) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // An offset without any velocity also enters, for instance when the content shrank and left a
    // gap.
    if (!dragging_ && (CalculateOffset(Vector2{0.0f}) != Vector2{0.0f} || velocity_ != Vector2{0.0f})) {
        Vector2 position = moved->anchoredPosition();
        for (const int axis : {0, 1}) {
            if (!inertia_) {
                velocity_[axis] = 0.0f;
                continue;
            }
            // Raising the rate to dt makes the decay independent of the frame rate: at 0.135 a
            // speed of 1000 is 135 after one second, in however many steps.
            velocity_[axis] *= std::pow(decelerationRate_, dt);
            if (std::fabs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0.0f;
            position[axis] += velocity_[axis] * dt;
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - moved->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // previousPosition_ still holds the last frame's position here, so this has to come before
        // the snapshot below. The blend evens out jerky input: at dt 0.02 a fifth of the measured
        // speed is taken in.
        const Vector2 measured = (moved->anchoredPosition() - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    if (!hasPrevious_ || viewBounds_ != previousViewBounds_ || contentBounds_ != previousContentBounds_ ||
        moved->anchoredPosition() != previousPosition_) {
        // The first frame only records a starting point and announces nothing. The snapshot is
        // stored before the call, so a listener that moves the content is noticed in the next
        // frame.
        const bool announce = hasPrevious_;
        previousViewBounds_ = viewBounds_;
        previousContentBounds_ = contentBounds_;
        previousPosition_ = moved->anchoredPosition();
        hasPrevious_ = true;
        if (announce) onValueChanged_.Invoke(normalizedPosition());
    }
}

}  // namespace engine
