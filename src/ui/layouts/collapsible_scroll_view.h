#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class NotifyElement;

// A vertical scroll view whose height its layout element drives. Expanded it is as tall as its content
// (within minHeight and maxHeight, 0 or less meaning unbounded) plus extraHeight; collapsed it shows only
// the first collapsedItemCount active items, cannot scroll and is pinned to its top. The toggle button
// switches the state, the arrow turns to the state's angle and the height follows by critically damped
// smoothing on unscaled time. While collapsed, the hidden badge lights when a notification badge inside a
// hidden item shows. Content changes (items added, removed, shown, hidden, resized) are re-measured within
// a frame. Configure before the object first becomes active. Main thread only.
class CollapsibleScrollView final : public engine::Behaviour {
public:
    void SetScrollRect(engine::ScrollRect* scroll);
    void SetLayoutElement(engine::LayoutElement* element);
    void SetToggleButton(engine::Button* button);
    void SetArrowIcon(engine::RectTransform* icon);
    void SetArrowAngles(float expanded, float collapsed);
    void SetHiddenNotifyBadge(engine::GameObject* badge);
    void SetMinHeight(float height) { minHeight_ = height; }
    void SetMaxHeight(float height) { maxHeight_ = height; }
    void SetExtraHeight(float height) { extraHeight_ = height; }
    void SetCollapsedItemCount(int count) { collapsedItemCount_ = count; }
    void SetStartCollapsed(bool collapsed) { startCollapsed_ = collapsed; }
    void SetAnimDuration(float seconds) { animDuration_ = seconds; }
    // The editor's check: a positive maxHeight below minHeight is raised to it.
    void OnValidate();

    // The flag as set, whether or not collapsing has an effect.
    bool IsCollapsed() const { return collapsed_; }
    engine::RectTransform* ToggleRect() const;
    void Toggle() { SetCollapsed(!collapsed_); }
    // The height follows by animation.
    void SetCollapsed(bool collapsed);
    // Re-measures the content; snap jumps the height to the target.
    void Refresh(bool snap);
    void ApplyHeight();
    bool CanCollapse() const { return collapsedItemCount_ < activeItemCount_; }
    bool IsEffectivelyCollapsed() const { return collapsed_ && CanCollapse(); }
    float TargetHeight() const { return IsEffectivelyCollapsed() ? collapsedHeight_ : expandedHeight_; }
    float CurrentHeight() const { return currentHeight_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::RectTransform* Content() const;
    // The content's active children that take part in layout, in child order.
    std::vector<engine::RectTransform*>& Items();
    void ComputeHeights();
    void ApplyScrollLock();
    void ApplyArrow();
    void ApplyToggleVisibility();
    void WatchHiddenNotifications();
    void UnwatchNotifications();
    void UpdateHiddenBadge();
    void OnWatchedStateChanged(bool showing);

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::LayoutElement> layoutElement_;
    engine::Ref<engine::Button> toggleButton_;
    engine::Ref<engine::RectTransform> arrowIcon_;
    float expandedArrowAngle_ = 0.0f;
    float collapsedArrowAngle_ = 180.0f;
    engine::Ref<engine::GameObject> hiddenNotifyBadge_;
    float minHeight_ = 100.0f;
    float maxHeight_ = 551.1f;
    float extraHeight_ = 0.0f;
    int collapsedItemCount_ = 1;
    bool startCollapsed_ = false;
    float animDuration_ = 0.2f;

    engine::Ref<NotifyElement> badgeElement_;
    bool collapsed_ = false;
    bool initialized_ = false;
    float expandedHeight_ = 0.0f;
    float collapsedHeight_ = 0.0f;
    float currentHeight_ = 0.0f;
    float heightVelocity_ = 0.0f;
    int activeItemCount_ = -1;
    float lastContentHeight_ = -1.0f;
    std::vector<engine::Ref<NotifyElement>> watched_;
    std::vector<engine::RectTransform*> scratch_;
};

}  // namespace game
