#pragma once

#include <array>
#include <optional>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "ui/tooltip/tooltip_direction.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

// A pop-up box with an arrow, placed beside a target rectangle inside a bounding area: on the preferred
// side, or the opposite one when only that has room, kept a margin off the area's edges. It grows out
// of the point its arrow touches, hides after a delay of unscaled time or on a press outside the box and
// the target, and shrinks back into that point. Geometry is worked in the area's own coordinates, so any
// canvas scale serves. The content goes into `panel`, which sizes itself. Main thread only.
//
// Configure it on an inactive object: the arrows' offsets are read when it first wakes, and it starts
// hidden.
class UITooltip : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::RectTransform> arrowDown;   // on the lower edge, for Up
    engine::Ref<engine::RectTransform> arrowUp;     // on the upper edge, for Down
    engine::Ref<engine::RectTransform> arrowRight;  // on the right edge, for Left
    engine::Ref<engine::RectTransform> arrowLeft;   // on the left edge, for Right
    // The area to stay inside; unset: the root canvas above the tooltip.
    engine::Ref<engine::RectTransform> bounds;
    float targetGap = 4;
    float screenMargin = 16;
    float arrowCornerPadding = 12;
    bool flipWhenNoSpace = true;
    bool hideOnOutsideTap = true;
    float showDuration = 0.18f;
    float hideDuration = 0.12f;  // from full size
    float autoHideDelay = 2.5f;  // 0 keeps it open

    // Nothing without a target or a panel. Starts over from scale 0 in any state.
    void Show(engine::RectTransform* target, TooltipDirection direction);
    // Shrinks from the current scale in proportionally less time; ignored while hidden or hiding.
    void Hide();
    void HideImmediate();
    bool IsShowing() const;

    engine::RectTransform* Target() const { return target_.Get(); }
    TooltipDirection CurrentDirection = TooltipDirection::Up;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { CancelAnimation(); }
    void OnTransformParentChanged() override { cachedBoundsRoot_ = {}; }
    // A copy's panel and arrows are its own.
    void OnCloned(const engine::CloneMap& clones) override;

private:
    enum class Phase { Idle, Growing, Waiting, Shrinking };

    void ReadArrowEdgeOffsets();
    float ArrowEdgeOffset(TooltipDirection direction, const engine::RectTransform& area) const;
    // The distance from the box's edge to the arrow's tip, in area units.
    float ArrowDepth(TooltipDirection direction, const engine::RectTransform& area) const;
    bool Fits(TooltipDirection direction, const engine::RectTransform& area, const engine::Rect& target,
              engine::Vector2 panelSize) const;
    void Place(TooltipDirection requested);
    engine::RectTransform* GetArrow(TooltipDirection direction) const;
    void PlaceArrow(TooltipDirection direction, engine::Vector2 center, const engine::RectTransform& area);
    std::optional<engine::Vector2> TryGetPressPosition() const;
    bool Contains(const engine::RectTransform& rect, engine::Vector2 screenPoint) const;
    engine::RectTransform* ResolveBounds();
    engine::Camera* EventCamera() const;

    void StartScale(Phase phase, float from, float to, float duration);
    // One frame of the running phase.
    void StepAnimation(float unscaledDelta);
    void FinishPhase();
    void ApplyScale(float scale);
    void CancelAnimation() { phase_ = Phase::Idle; }
    void Deactivate();

    engine::Ref<engine::RectTransform> target_;
    engine::Ref<engine::RectTransform> cachedBoundsRoot_;
    engine::Vector2 finalPanelPosition_{0.0f};
    engine::Vector2 growAnchorPoint_{0.0f};
    bool isHiding_ = false;
    std::array<float, 4> arrowEdgeOffsets_{};

    Phase phase_ = Phase::Idle;
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
};

// The eases of the grow and shrink.
float EaseOutBack(float t);
float EaseInQuad(float t);

}  // namespace game
