/*
 * Drives a layout element's preferred height between an expanded and a collapsed value measured
 * from the scroll content. Refresh does the measuring and then brings the scroll lock, arrow,
 * toggle and badge into line; Update calls it again when the item count or content height differs
 * from the last measurement, and otherwise only moves the current height towards the target.
 * Toggling changes just the flag that selects the target. Awake has to resolve the references
 * before OnEnable subscribes to the button and takes the first measurement.
 */
#include "ui/layouts/collapsible_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/delegate.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/notify/notify_element.h"

namespace game {

namespace {

// Closer than this the animated height lands on its target.
constexpr float kSnapDistance = 0.5f;

bool IgnoresLayout(const engine::GameObject& object) {
    const auto* element = object.GetComponent<engine::LayoutElement>();
    return element != nullptr && element->ignoreLayout();
}

}  // namespace

void CollapsibleScrollView::SetScrollRect(engine::ScrollRect* scroll) {
    scrollRect_ = scroll;
}

void CollapsibleScrollView::SetLayoutElement(engine::LayoutElement* element) {
    layoutElement_ = element;
}

void CollapsibleScrollView::SetToggleButton(engine::Button* button) {
    toggleButton_ = button;
}

void CollapsibleScrollView::SetArrowIcon(engine::RectTransform* icon) {
    arrowIcon_ = icon;
}

void CollapsibleScrollView::SetArrowAngles(float expanded, float collapsed) {
    expandedArrowAngle_ = expanded;
    collapsedArrowAngle_ = collapsed;
}

void CollapsibleScrollView::SetHiddenNotifyBadge(engine::GameObject* badge) {
    hiddenNotifyBadge_ = badge;
}

// A maxHeight of 0 or less is left alone because it means unbounded; raising it to minHeight would
// turn no limit into the tightest one.
void CollapsibleScrollView::OnValidate() {
    if (maxHeight_ > 0 && maxHeight_ < minHeight_) maxHeight_ = minHeight_;
}

engine::RectTransform* CollapsibleScrollView::ToggleRect() const {
    const engine::Button* button = toggleButton_.Get();
    return button != nullptr ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* CollapsibleScrollView::Content() const {
    const engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll != nullptr ? scroll->content() : nullptr;
}

void CollapsibleScrollView::Awake() {
    if (!scrollRect_) scrollRect_ = gameObject()->GetComponent<engine::ScrollRect>();
    if (!layoutElement_) layoutElement_ = gameObject()->GetComponent<engine::LayoutElement>();
    if (engine::GameObject* badge = hiddenNotifyBadge_.Get())
        badgeElement_ = badge->GetComponent<NotifyElement>();
    // Set before OnEnable refreshes with a snap, so the view appears at its starting height
    // without animating.
    collapsed_ = startCollapsed_;
}

void CollapsibleScrollView::OnEnable() {
    if (engine::Button* button = toggleButton_.Get())
        button->onClick().AddListener(engine::Delegate<>::Bind<&CollapsibleScrollView::Toggle>(this));
    Refresh(true);
}

void CollapsibleScrollView::OnDisable() {
    // Pairs with the listener added in OnEnable. If it stayed, the next enable would add a second
    // one and a click would toggle twice, leaving the state unchanged.
    if (engine::Button* button = toggleButton_.Get())
        button->onClick().RemoveListener(engine::Delegate<>::Bind<&CollapsibleScrollView::Toggle>(this));
    UnwatchNotifications();
}

// The result is the shared scratch_ buffer, which the next call clears and refills, so finish with
// it before calling Items again.
std::vector<engine::RectTransform*>& CollapsibleScrollView::Items() {
    scratch_.clear();
    const engine::RectTransform* content = Content();
    if (content == nullptr) return scratch_;
    const engine::Transform* parent = content->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->activeSelf() || IgnoresLayout(*child)) continue;
        if (auto* rect = child->GetComponent<engine::RectTransform>()) scratch_.push_back(rect);
    }
    return scratch_;
}

// Needs non-null content, which Refresh checks, and a finished layout, since it reads the items'
// rects.
void CollapsibleScrollView::ComputeHeights() {
    engine::RectTransform* content = Content();
    const auto* group = content->gameObject()->GetComponent<engine::LayoutGroup>();
    const float measured =
        group != nullptr ? engine::LayoutUtility::GetPreferredSize(*content, 1) : content->rect().height;
    // Keeps the upper bound at or above minHeight_, as std::clamp requires: a minimum of 100 with
    // a maximum of 80 gives 100.
    const float upper = std::max(minHeight_, maxHeight_ > 0 ? maxHeight_ : std::numeric_limits<float>::max());
    // The extra height is added before clamping, so the maximum covers it too: 530 + 40 under a
    // limit of 551.1 gives 551.1.
    expandedHeight_ = std::clamp(measured + extraHeight_, minHeight_, upper);

    float top = group != nullptr ? static_cast<float>(group->padding().top) : 0.0f;
    const float bottom = group != nullptr ? static_cast<float>(group->padding().bottom) : 0.0f;
    const auto* line = dynamic_cast<const engine::HorizontalOrVerticalLayoutGroup*>(group);
    const float gap = line != nullptr ? line->spacing() : 0.0f;
    int added = 0;
    for (const engine::RectTransform* item : Items()) {
        if (added >= collapsedItemCount_) break;
        if (added > 0) top += gap;
        top += item->rect().height;
        ++added;
    }
    // With padding of 10 at both ends, a gap of 5 and two items of 80 shown, this is 10 + 80 + 5 +
    // 80 + 10 = 185 plus the extra height. minHeight_ is not applied here.
    const float collapsed = bottom + extraHeight_ + top;
    collapsedHeight_ = added > 0 && collapsed < expandedHeight_ ? collapsed : expandedHeight_;
}

void CollapsibleScrollView::Refresh(bool snap) {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    ComputeHeights();
    // CanCollapse compares against this count, so it must be current before TargetHeight is asked
    // below.
    activeItemCount_ = static_cast<int>(Items().size());
    // Read after the rebuild, so that Update compares with the settled height and does not refresh
    // again for the same change.
    lastContentHeight_ = content->rect().height;
    if (snap || !initialized_) {
        currentHeight_ = TargetHeight();
        heightVelocity_ = 0.0f;
        ApplyHeight();
    }
    initialized_ = true;
    ApplyScrollLock();
    ApplyArrow();
    ApplyToggleVisibility();
    WatchHiddenNotifications();
    UpdateHiddenBadge();
}

void CollapsibleScrollView::ApplyHeight() {
    if (engine::LayoutElement* element = layoutElement_.Get()) element->SetPreferredHeight(currentHeight_);
}

void CollapsibleScrollView::SetCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    ApplyScrollLock();
    ApplyArrow();
    UpdateHiddenBadge();
}

void CollapsibleScrollView::ApplyScrollLock() {
    engine::ScrollRect* scroll = scrollRect_.Get();
    if (scroll == nullptr) return;
    if (IsEffectivelyCollapsed()) {
        // Movement is stopped before pinning so that leftover scroll speed does not carry the
        // content away from the top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroll->SetVertical(false);
    } else {
        scroll->SetVertical(true);
    }
}

void CollapsibleScrollView::ApplyArrow() {
    engine::RectTransform* arrow = arrowIcon_.Get();
    if (arrow == nullptr) return;
    const float angle = collapsed_ ? collapsedArrowAngle_ : expandedArrowAngle_;
    arrow->transform()->SetLocalRotation(engine::VectorMath::Euler(0.0f, 0.0f, angle));
}

void CollapsibleScrollView::ApplyToggleVisibility() {
    engine::GameObject* shown = nullptr;
    if (const engine::Button* button = toggleButton_.Get()) {
        shown = button->gameObject();
    } else if (const engine::RectTransform* arrow = arrowIcon_.Get()) {
        shown = arrow->gameObject();
    }
    // The view never hides its own object: that would stop its Update, and with it the check that
    // could show the toggle again.
    if (shown == nullptr || shown == gameObject()) return;
    if (shown->activeSelf() != CanCollapse()) shown->SetActive(CanCollapse());
}

void CollapsibleScrollView::UnwatchNotifications() {
    for (const engine::Ref<NotifyElement>& element : watched_) {
        if (NotifyElement* watched = element.Get())
            watched->StateChanged -=
                engine::Delegate<bool>::Bind<&CollapsibleScrollView::OnWatchedStateChanged>(this);
    }
    watched_.clear();
}

void CollapsibleScrollView::WatchHiddenNotifications() {
    // Dropping the old subscriptions first keeps an element from being subscribed twice when
    // Refresh runs again.
    UnwatchNotifications();
    const std::vector<engine::RectTransform*>& items = Items();
    // Watching starts at the first item that collapsing hides: with 1 kept of 4, items 1 to 3. A
    // negative count is raised to 0 because the cast to size_t would make it huge and skip every
    // item.
    for (size_t i = static_cast<size_t>(std::max(collapsedItemCount_, 0)); i < items.size(); ++i) {
        for (NotifyElement* element : items[i]->gameObject()->GetComponentsInChildren<NotifyElement>(true)) {
            element->StateChanged +=
                engine::Delegate<bool>::Bind<&CollapsibleScrollView::OnWatchedStateChanged>(this);
            watched_.emplace_back(element);
        }
    }
}

void CollapsibleScrollView::OnWatchedStateChanged(bool /*showing*/) {
    UpdateHiddenBadge();
}

void CollapsibleScrollView::UpdateHiddenBadge() {
    engine::GameObject* badge = hiddenNotifyBadge_.Get();
    if (badge == nullptr) return;
    const bool show = collapsed_ && std::any_of(watched_.begin(), watched_.end(), [](const auto& element) {
                          const NotifyElement* watched = element.Get();
                          return watched != nullptr && watched->IsShowing();
                      });
    // A badge with its own NotifyElement is switched through that element; otherwise the object is
    // activated directly.
    if (NotifyElement* element = badgeElement_.Get()) {
        element->SetManualState(show);
    } else if (badge->activeSelf() != show) {
        badge->SetActive(show);
    }
}

void CollapsibleScrollView::Update() {
    engine::RectTransform* content = Content();
    if (!initialized_ || content == nullptr) return;
    if (static_cast<int>(Items().size()) != activeItemCount_ ||
        !engine::Mathf::Approximately(content->rect().height, lastContentHeight_))
        Refresh(false);
    const float target = TargetHeight();
    if (engine::Mathf::Approximately(currentHeight_, target)) return;
    if (animDuration_ <= 0) {
        currentHeight_ = target;
    } else {
        // heightVelocity_ persists between frames, so a toggle in mid-animation bends the motion
        // instead of restarting it.
        currentHeight_ = engine::Mathf::SmoothDamp(currentHeight_, target, heightVelocity_, animDuration_,
                                                   engine::Time::unscaledDeltaTime());
        // Smoothing only creeps up on its target; landing on it exactly lets the equality check
        // above end the updates.
        if (std::fabs(currentHeight_ - target) < kSnapDistance) currentHeight_ = target;
    }
    ApplyHeight();
}

}  // namespace game
