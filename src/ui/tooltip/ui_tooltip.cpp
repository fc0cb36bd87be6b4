/*
 * Places a tooltip box beside a target, points an arrow at it and runs the box through growing,
 * waiting and shrinking. Show lays the panel out at full scale, lets Place choose the side and
 * position, and records the final pivot before the animation starts from zero. Update steps the
 * phases on unscaled time, while LateUpdate closes the box when its target goes or a press lands
 * outside. Closing ends in Deactivate, which clears the target and switches the object off.
 * Measuring happens in the bounds area's own units, and the animation works in screen positions.
 */
#include "ui/tooltip/ui_tooltip.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace game {

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

constexpr size_t Index(TooltipDirection direction) {
    return static_cast<size_t>(direction);
}

// The axis-aligned box, in the area's own coordinates, around the rectangle's drawn corners.
Rect ToAreaRect(const RectTransform& rect, const RectTransform& area) {
    // Starting from the infinities lets the first corner set both ends.
    Vector2 low{INFINITY};
    Vector2 high{-INFINITY};
    for (Vector2 corner : rect.GetScreenCorners()) {
        // A corner that cannot be mapped into the area counts as the area's origin.
        const Vector2 local = area.ScreenPointToLocal(corner).value_or(Vector2{0.0f});
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 SizeInArea(const RectTransform* rect, const RectTransform& area) {
    // A missing rectangle has no size, so a tooltip without an arrow needs no special case in the
    // sums.
    return rect != nullptr ? ToAreaRect(*rect, area).size() : Vector2{0.0f};
}

// Screen pixels per unit along the rectangle's x.
float WorldXScale(const RectTransform& rect) {
    // The length of the first column, which rotation does not alter.
    return glm::length(rect.Placement().linear[0]);
}

// Keeps a box of the given half size inside the area less its margin. In an area from -400 to 400
// with margin 10 and half size 100, the centre may run from -290 to 290, so 350 becomes 290.
float ClampCenter(float value, float areaMin, float areaMax, float margin, float halfSize) {
    const float low = areaMin + margin + halfSize;
    const float high = areaMax - margin - halfSize;
    // The box is too big for the area, so it is centred. This also keeps the bounds of std::clamp
    // in order, which it requires.
    if (low > high) return (areaMin + areaMax) / 2;
    return std::clamp(value, low, high);
}

// Puts the rectangle's centre at an area point, whatever its pivot.
void SetCenter(RectTransform& rect, Vector2 center, Vector2 sizeInArea, const RectTransform& area) {
    // For a 200 by 100 box centred at (0, 0) with pivot (0, 0.5), the pivot point is (-100, 0).
    const Vector2 pivotPoint = center + sizeInArea * (rect.pivot() - Vector2{0.5f});
    engine::RectTransformUtility::SetPivotScreenPosition(rect, area.LocalPointToScreen(pivotPoint));
}

void SetActive(engine::GameObject* object, bool active) {
    if (object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// Runs from 0 to 1 but goes past 1 on the way, which gives the panel a small bounce: at t = 0.5 it
// is already about 1.09.
float EaseOutBack(float t) {
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

float EaseInQuad(float t) {
    return t * t;
}

void UITooltip::OnCloned(const engine::CloneMap& clones) {
    panel = clones.Remap(panel);
    arrowDown = clones.Remap(arrowDown);
    arrowUp = clones.Remap(arrowUp);
    arrowRight = clones.Remap(arrowRight);
    arrowLeft = clones.Remap(arrowLeft);
    bounds = clones.Remap(bounds);
    // A clone starts with no target and finds its own root canvas, as it may be put under a
    // different one.
    target_ = {};
    cachedBoundsRoot_ = {};
}

void UITooltip::Awake() {
    // Must come before the first placement, since PlaceArrow moves the arrows and their authored
    // positions would be lost.
    ReadArrowEdgeOffsets();
    // Show sets the target before it activates the object, so an Awake run by that activation does
    // not switch the tooltip off again.
    if (!target_.IsSet()) SetActive(gameObject(), false);
}

void UITooltip::ReadArrowEdgeOffsets() {
    // Signs are turned so that a positive offset points out of the box: a down arrow at y = -6
    // gives 6. A missing arrow gives 0.
    arrowEdgeOffsets_[Index(TooltipDirection::Up)] = arrowDown ? -arrowDown->anchoredPosition().y : 0;
    arrowEdgeOffsets_[Index(TooltipDirection::Down)] = arrowUp ? arrowUp->anchoredPosition().y : 0;
    arrowEdgeOffsets_[Index(TooltipDirection::Left)] = arrowRight ? arrowRight->anchoredPosition().x : 0;
    arrowEdgeOffsets_[Index(TooltipDirection::Right)] = arrowLeft ? -arrowLeft->anchoredPosition().x : 0;
}

float UITooltip::ArrowEdgeOffset(TooltipDirection direction, const RectTransform& area) const {
    const float areaScale = WorldXScale(area);
    // Converts panel units to area units: an offset of 6 with a panel scale of 3 and an area scale
    // of 2 becomes 9. With an area scale near zero the offset is used as it is.
    const float factor =
        engine::Mathf::Approximately(areaScale, 0) || !panel ? 1.0f : WorldXScale(*panel) / areaScale;
    return arrowEdgeOffsets_[Index(direction)] * factor;
}

float UITooltip::ArrowDepth(TooltipDirection direction, const RectTransform& area) const {
    const Vector2 arrowSize = SizeInArea(GetArrow(direction), area);
    const float halfAlongAxis = (IsVertical(direction) ? arrowSize.y : arrowSize.x) / 2;
    // How far the arrow sticks out of the box: an offset of 6 and an arrow 16 deep give 6 + 8 =
    // 14. An arrow lying wholly inside the box needs no room, hence the floor of 0.
    return std::max(0.0f, ArrowEdgeOffset(direction, area) + halfAlongAxis);
}

bool UITooltip::Fits(TooltipDirection direction, const RectTransform& area, const Rect& target,
                     Vector2 panelSize) const {
    // Only the axis towards the chosen side is tested; Place clamps the other one.
    const Rect room = area.rect();
    float space = 0;
    switch (direction) {
        case TooltipDirection::Up:
            space = room.max().y - target.max().y;
            break;
        case TooltipDirection::Down:
            space = target.min().y - room.min().y;
            break;
        case TooltipDirection::Left:
            space = target.min().x - room.min().x;
            break;
        case TooltipDirection::Right:
            space = room.max().x - target.max().x;
            break;
    }
    const float boxAlongAxis = IsVertical(direction) ? panelSize.y : panelSize.x;
    // With margin 10, a box 60 high, gap 4 and arrow depth 14, the side needs 88 units, so a space
    // of 100 fits.
    return space >= screenMargin + boxAlongAxis + targetGap + ArrowDepth(direction, area);
}

// The arrow points back at the target, so a box above it uses the down arrow. The result may be
// nullptr.
engine::RectTransform* UITooltip::GetArrow(TooltipDirection direction) const {
    switch (direction) {
        case TooltipDirection::Up:
            return arrowDown.Get();
        case TooltipDirection::Down:
            return arrowUp.Get();
        case TooltipDirection::Left:
            return arrowRight.Get();
        case TooltipDirection::Right:
            return arrowLeft.Get();
    }
    return nullptr;
}

// Needs a live target and panel, with the panel laid out at scale 1; Show sees to this. Without an
// area, nothing is moved.
void UITooltip::Place(TooltipDirection requested) {
    RectTransform* area = ResolveBounds();
    if (area == nullptr) return;
    const Rect room = area->rect();
    const Rect target = ToAreaRect(*target_, *area);
    const Vector2 panelSize = SizeInArea(panel.Get(), *area);

    TooltipDirection direction = requested;
    // Flips only when the opposite side really has room. If neither side fits, the requested one
    // stays and the clamping below decides the position.
    if (flipWhenNoSpace && !Fits(requested, *area, target, panelSize) &&
        Fits(Opposite(requested), *area, target, panelSize)) {
        direction = Opposite(requested);
    }
    CurrentDirection = direction;

    const Vector2 arrowSize = SizeInArea(GetArrow(direction), *area);
    const float edgeOffset = ArrowEdgeOffset(direction, *area);
    const float depth = ArrowDepth(direction, *area);
    const Vector2 half = panelSize / 2.0f;
    const Vector2 targetCenter = target.center();
    Vector2 center = targetCenter;
    switch (direction) {
        case TooltipDirection::Up:
            // The box's lower edge ends up at the target's top plus gap and arrow depth: with a
            // top of 200, gap 4, depth 14 and half height 30, the centre is 248 and the edge 218.
            center.y = target.max().y + targetGap + depth + half.y;
            break;
        case TooltipDirection::Down:
            center.y = target.min().y - targetGap - depth - half.y;
            break;
        case TooltipDirection::Left:
            center.x = target.min().x - targetGap - depth - half.x;
            break;
        case TooltipDirection::Right:
            center.x = target.max().x + targetGap + depth + half.x;
            break;
    }
    // Both axes are clamped, so in a tight area the box can be pushed back over its target.
    center.x = ClampCenter(center.x, room.min().x, room.max().x, screenMargin, half.x);
    center.y = ClampCenter(center.y, room.min().y, room.max().y, screenMargin, half.y);
    SetCenter(*panel, center, panelSize, *area);

    // The arrow slides along the box's edge towards the target, short of the corners.
    const bool vertical = IsVertical(direction);
    const float along = vertical ? targetCenter.x : targetCenter.y;
    const float boxCenter = vertical ? center.x : center.y;
    // With half width 100, corner padding 12 and an arrow 20 wide, the arrow may move 78 from the
    // middle; a target 90 away leaves it at 78. On a box too small for that, the reach is 0 and
    // the arrow stays in the middle.
    const float reach = std::max(
        0.0f, (vertical ? half.x : half.y) - arrowCornerPadding - (vertical ? arrowSize.x : arrowSize.y) / 2);
    const float onEdge = std::clamp(along, boxCenter - reach, boxCenter + reach);

    Vector2 anchor{0.0f};
    Vector2 arrowCenter{0.0f};
    switch (direction) {
        case TooltipDirection::Up:
            anchor = {onEdge, target.max().y};
            arrowCenter = {onEdge, center.y - half.y - edgeOffset};
            break;
        case TooltipDirection::Down:
            anchor = {onEdge, target.min().y};
            arrowCenter = {onEdge, center.y + half.y + edgeOffset};
            break;
        case TooltipDirection::Left:
            anchor = {target.min().x, onEdge};
            arrowCenter = {center.x + half.x + edgeOffset, onEdge};
            break;
        case TooltipDirection::Right:
            anchor = {target.max().x, onEdge};
            arrowCenter = {center.x - half.x - edgeOffset, onEdge};
            break;
    }
    // The point on the target's edge from which the box grows, kept in screen coordinates because
    // ApplyScale places the pivot there.
    growAnchorPoint_ = area->LocalPointToScreen(anchor);
    PlaceArrow(direction, arrowCenter, *area);
}

void UITooltip::PlaceArrow(TooltipDirection direction, Vector2 center, const RectTransform& area) {
    for (TooltipDirection each :
         {TooltipDirection::Up, TooltipDirection::Down, TooltipDirection::Left, TooltipDirection::Right}) {
        // Switches off the other arrows too, as an earlier showing may have used a different side.
        if (RectTransform* arrow = GetArrow(each)) SetActive(arrow->gameObject(), each == direction);
    }
    RectTransform* arrow = GetArrow(direction);
    if (arrow == nullptr) return;
    SetCenter(*arrow, center, SizeInArea(arrow, area), area);
}

engine::RectTransform* UITooltip::ResolveBounds() {
    if (bounds) return bounds.Get();
    // If the cached root has been destroyed, the reference tests false and the lookup below runs
    // again.
    if (cachedBoundsRoot_) return cachedBoundsRoot_.Get();
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (canvas == nullptr) return nullptr;
    cachedBoundsRoot_ = canvas->rootCanvas()->gameObject()->GetComponent<RectTransform>();
    return cachedBoundsRoot_.Get();
}

engine::Camera* UITooltip::EventCamera() const {
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

std::optional<Vector2> UITooltip::TryGetPressPosition() const {
    const std::vector<engine::Press> presses = engine::Input::PressesBeganThisFrame();
    if (presses.empty()) return std::nullopt;
    return presses.front().position;  // touches come first, in order, then the mouse
}

bool UITooltip::Contains(const RectTransform& rect, Vector2 screenPoint) const {
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, EventCamera());
}

void UITooltip::Show(engine::RectTransform* target, TooltipDirection direction) {
    if (target == nullptr || !panel) return;
    // Show may be called while the box is open or closing; the old animation must not go on over
    // the new one.
    CancelAnimation();
    target_ = target;
    isHiding_ = false;
    SetActive(gameObject(), true);
    transform()->SetAsLastSibling();
    // An interrupted animation can leave the panel smaller, and Place would then measure the wrong
    // size.
    panel->transform()->SetLocalScale(engine::Vector3{1.0f});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    Place(direction);
    // Read after Place and before StartScale, which moves the pivot to the anchor point.
    finalPanelPosition_ = engine::RectTransformUtility::PivotScreenPosition(*panel);
    StartScale(Phase::Growing, 0, 1, showDuration);
}

void UITooltip::Hide() {
    // A second call while shrinking would restart the animation, so it is ignored.
    if (!gameObject()->activeSelf() || isHiding_) return;
    CancelAnimation();
    isHiding_ = true;
    const float scale = panel ? panel->transform()->localScale().x : 1.0f;
    // Starts from the present scale and shortens the time to match: at scale 0.4 with a
    // hideDuration of 0.2 it takes 0.08.
    StartScale(Phase::Shrinking, scale, 0, scale * hideDuration);
}

void UITooltip::HideImmediate() {
    CancelAnimation();
    Deactivate();
}

bool UITooltip::IsShowing() const {
    // Stays true while the box shrinks, because the target is cleared only in Deactivate.
    return gameObject()->activeSelf() && target_.Alive();
}

void UITooltip::Update() {
    StepAnimation(engine::Time::unscaledDeltaTime());
}

void UITooltip::LateUpdate() {
    if (!target_.IsSet()) return;
    // The target was set but has since been destroyed or hidden, so there is nothing left to point
    // at and the box closes without an animation.
    if (!target_ || !target_->gameObject()->activeInHierarchy()) {
        HideImmediate();
        return;
    }
    if (!hideOnOutsideTap || isHiding_) return;
    const std::optional<Vector2> press = TryGetPressPosition();
    if (!press) return;
    const bool onPanel = panel && Contains(*panel, *press);
    // A press on the target itself does not close the box.
    if (!onPanel && !Contains(*target_, *press)) Hide();
}

void UITooltip::StartScale(Phase phase, float from, float to, float duration) {
    phase_ = phase;
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0;
    // Ends the phase at once, so StepAnimation never divides by a zero duration.
    if (duration <= 0) {
        ApplyScale(to);
        FinishPhase();
        return;
    }
    ApplyScale(from);
}

void UITooltip::StepAnimation(float unscaledDelta) {
    if (phase_ == Phase::Idle) return;
    elapsed_ += unscaledDelta;
    if (phase_ == Phase::Waiting) {
        if (elapsed_ < autoHideDelay) return;
        isHiding_ = true;
        // The wait begins after growing has finished, so shrinking starts from full scale.
        StartScale(Phase::Shrinking, 1, 0, hideDuration);
        return;
    }
    // Tested before dividing, so a long frame lands exactly on the end value instead of running
    // past it.
    if (elapsed_ >= duration_) {
        ApplyScale(to_);
        FinishPhase();
        return;
    }
    const float t = elapsed_ / duration_;
    const float eased = phase_ == Phase::Growing ? EaseOutBack(t) : EaseInQuad(t);
    // Shrinking from 1 to 0, half the time gives an eased 0.25 and a scale of 0.75.
    ApplyScale(from_ + (to_ - from_) * eased);
}

void UITooltip::FinishPhase() {
    if (phase_ == Phase::Shrinking) {
        Deactivate();
        return;
    }
    // Grown: wait for the automatic hide, or stay open.
    phase_ = autoHideDelay > 0 ? Phase::Waiting : Phase::Idle;
    // The waiting phase uses the same counter and must count from zero.
    elapsed_ = 0;
}

void UITooltip::ApplyScale(float scale) {
    if (!panel) return;
    panel->transform()->SetLocalScale(engine::Vector3{scale});
    // Moves the pivot in step with the scale, so the panel seems to grow out of the anchor. With
    // the anchor at (100, 200) and the final pivot at (100, 248), scale 0.5 puts it at (100, 224).
    engine::RectTransformUtility::SetPivotScreenPosition(
        *panel, growAnchorPoint_ + (finalPanelPosition_ - growAnchorPoint_) * scale);
}

void UITooltip::Deactivate() {
    phase_ = Phase::Idle;
    target_ = {};
    isHiding_ = false;
    // The panel is left at full scale, not at the end of the shrinking.
    if (panel) panel->transform()->SetLocalScale(engine::Vector3{1.0f});
    SetActive(gameObject(), false);
}

}  // namespace game
