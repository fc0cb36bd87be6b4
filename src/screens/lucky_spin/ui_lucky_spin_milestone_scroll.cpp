/*
 * Turns the live layout of a horizontal strip into page offsets and moves the scroll view between
 * them. The item edges give the items per page, from which come first the centring padding and
 * then the offsets that paging and focusing choose from. Geometry is read from laid-out
 * rectangles, so a layout rebuild has to come before any measuring. Offsets are distances in
 * content units and are divided by the scrollable width to get the scroll view's 0 to 1 position.
 * A pause flag, shared by the popup callbacks and the paging code, blocks page steps and keeps
 * both buttons off.
 */
#include "screens/lucky_spin/ui_lucky_spin_milestone_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "screens/lucky_spin/i_milestone_item.h"
#include "ui/widgets/animations/anim_show_popup.h"

namespace game {
namespace {

// The x of the rectangle's pivot in its parent's space.
float PivotX(const engine::RectTransform& item) {
    // The anchored position counts from a point between the two anchors, picked by the pivot, so
    // that point is added to it. With a parent box from -500 to 500, both anchors at 0 and an
    // anchored x of 150, the result is -500 + 0 + 150 = -350. Without a parent rectangle the
    // anchored x is returned as it is.
    const engine::Transform* parent = item.transform()->parent();
    const engine::RectTransform* parentRect =
        parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    float x = item.anchoredPosition().x;
    if (parentRect != nullptr) {
        const engine::Rect box = parentRect->rect();
        const float anchor = item.anchorMin().x + (item.anchorMax().x - item.anchorMin().x) * item.pivot().x;
        x += box.x + box.width * anchor;
    }
    return x;
}

float ScaleX(const engine::RectTransform& item) {
    return item.transform()->localScale().x;
}

}  // namespace

void UILuckySpinMilestoneScroll::Awake() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    showAnimation_ = gameObject()->GetComponentInParent<AnimShowPopup>(true);
    // These listeners last from Awake to OnDestroy, while the scroll and popup listeners last only
    // from OnEnable to OnDisable.
    if (previousButton)
        previousButton->onClick().AddListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::ScrollPrevious>(this));
    if (nextButton)
        nextButton->onClick().AddListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::ScrollNext>(this));
}

void UILuckySpinMilestoneScroll::OnDestroy() {
    if (previousButton)
        previousButton->onClick().RemoveListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::ScrollPrevious>(this));
    if (nextButton)
        nextButton->onClick().RemoveListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::ScrollNext>(this));
}

void UILuckySpinMilestoneScroll::OnEnable() {
    if (scrollRect)
        scrollRect->onValueChanged().AddListener(
            engine::Delegate<engine::Vector2>::Bind<&UILuckySpinMilestoneScroll::OnScrollValueChanged>(this));
    if (showAnimation_) {
        showAnimation_->OnStartAnim.AddListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::OnPopupShowStarted>(this));
        showAnimation_->OnCompleteAnim.AddListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::OnPopupShowCompleted>(this));
    }
    // Popup events and scrolling go unheard while disabled, so the layout and the button states
    // are worked out afresh here.
    RefreshLayout(nullptr);
}

void UILuckySpinMilestoneScroll::OnDisable() {
    if (scrollRect)
        scrollRect->onValueChanged().RemoveListener(
            engine::Delegate<engine::Vector2>::Bind<&UILuckySpinMilestoneScroll::OnScrollValueChanged>(this));
    if (showAnimation_) {
        showAnimation_->OnStartAnim.RemoveListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::OnPopupShowStarted>(this));
        showAnimation_->OnCompleteAnim.RemoveListener(
            engine::Action::Bind<&UILuckySpinMilestoneScroll::OnPopupShowCompleted>(this));
    }
    // The completion callback has just been removed and can no longer end a running pause, so the
    // scroll view gets its earlier enabled state back here.
    if (paused_ && scrollRect) scrollRect->SetEnabled(enabledBeforePause_);
    paused_ = false;
}

void UILuckySpinMilestoneScroll::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // Points each link at the matching object among the clones, so that a copy drives its own
    // strip. A new link field needs a line here as well as in Describe.
    scrollRect.Remap(clones);
    previousButton.Remap(clones);
    nextButton.Remap(clones);
}

engine::RectTransform* UILuckySpinMilestoneScroll::Viewport() const {
    if (!scrollRect) return nullptr;
    if (engine::RectTransform* viewport = scrollRect->viewport()) return viewport;
    return scrollRect->gameObject()->GetComponent<engine::RectTransform>();
}

float UILuckySpinMilestoneScroll::ViewportWidth() const {
    const engine::RectTransform* viewport = Viewport();
    return viewport != nullptr ? viewport->rect().width : 0.0f;
}

void UILuckySpinMilestoneScroll::OnScrollValueChanged(engine::Vector2 /*position*/) {
    RefreshButtons();
}

float UILuckySpinMilestoneScroll::GetItemLeft(const engine::RectTransform& item) {
    // The rectangle's x is measured from the pivot and unscaled, so the scale applies to it but
    // not to the pivot position. A 200 wide item with a central pivot and scale 0.5 starts 50 left
    // of its pivot.
    return PivotX(item) + item.rect().x * ScaleX(item);
}

float UILuckySpinMilestoneScroll::GetItemRight(const engine::RectTransform& item) {
    const engine::Rect box = item.rect();
    return PivotX(item) + (box.x + box.width) * ScaleX(item);
}

std::vector<engine::RectTransform*> UILuckySpinMilestoneScroll::GetMilestoneItems() const {
    std::vector<engine::RectTransform*> items;
    const engine::RectTransform* content = Content();
    if (content == nullptr) return items;
    const engine::Transform* parent = content->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Inactive children are skipped, which leaves out hidden templates and items that were
        // switched off before being destroyed. The result keeps child order, and the paging code
        // takes that order as left to right.
        if (!child->activeSelf() || child->GetComponent<IMilestoneItem>() == nullptr) continue;
        if (engine::RectTransform* rect = child->GetComponent<engine::RectTransform>()) items.push_back(rect);
    }
    return items;
}

int UILuckySpinMilestoneScroll::GetItemsPerPage(const std::vector<engine::RectTransform*>& items,
                                                float viewportWidth) {
    if (items.empty()) return 1;
    const float left = GetItemLeft(*items[0]);
    // The first item counts even when it is wider than the viewport, so a page holds at least one
    // item and the loop over pages advances. With 200 wide items, gaps of 20 and a viewport of
    // 700, the right edges lie 200, 420, 640 and 860 from the first left edge, which gives 3. The
    // 0.01 absorbs rounding.
    size_t k = 1;
    while (k < items.size() && GetItemRight(*items[k]) - left <= viewportWidth + 0.01f) ++k;
    return static_cast<int>(k);
}

float UILuckySpinMilestoneScroll::GetScrollableWidth() const {
    const engine::RectTransform* content = Content();
    if (content == nullptr) return 0.0f;
    return std::max(0.0f, content->rect().width - ViewportWidth());
}

void UILuckySpinMilestoneScroll::RefreshPagePadding() {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    auto* group = content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    const std::vector<engine::RectTransform*> items = GetMilestoneItems();
    if (group == nullptr || items.empty()) return;
    const int perPage = GetItemsPerPage(items, ViewportWidth());
    // The span is a difference of two edges, so the padding already in place cancels out. Three
    // items spanning 640 in a viewport of 700 give a padding of 30 on each side.
    const float span = GetItemRight(*items[static_cast<size_t>(perPage - 1)]) - GetItemLeft(*items[0]);
    const int pad = static_cast<int>(std::ceil(std::max(0.0f, (ViewportWidth() - span) * 0.5f)));
    engine::RectOffset padding = group->padding();
    // Unchanged padding needs no further rebuild.
    if (padding.left == pad && padding.right == pad) return;
    padding.left = pad;
    padding.right = pad;
    group->SetPadding(padding);
    // New padding moves the items and widens the content, so both must be laid out before a caller
    // measures them.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    engine::LayoutRebuilder::RebuildPending();
}

std::vector<float> UILuckySpinMilestoneScroll::GetPageOffsets() const {
    std::vector<float> offsets;
    const engine::RectTransform* content = Content();
    const std::vector<engine::RectTransform*> items = GetMilestoneItems();
    if (content == nullptr || items.empty()) return offsets;
    const int n = static_cast<int>(items.size());
    const float viewportWidth = ViewportWidth();
    const int k = GetItemsPerPage(items, viewportWidth);
    const float w = GetScrollableWidth();
    // The last page starts where it still holds a full page, so it may overlap the one before.
    // With 7 items and 3 per page the starts are 0, 3 and 4.
    const int lastStart = std::max(0, n - k);
    const float contentMin = content->rect().x;
    for (int s = 0;; s = std::min(s + k, lastStart)) {
        const int end = std::min(s + k - 1, n - 1);
        const float centre =
            (GetItemLeft(*items[static_cast<size_t>(s)]) + GetItemRight(*items[static_cast<size_t>(end)])) *
            0.5f;
        // Centres the page's items in the viewport, within the scroll range. With the 7 items of
        // 200, gaps of 20 and padding of 30, the content is 1580 wide, the range is 880 and the
        // offsets are 0, 660 and 880.
        const float offset = std::clamp(centre - contentMin - viewportWidth * 0.5f, 0.0f, w);
        // Clamping can map neighbouring pages to one offset. Dropping repeats keeps the list
        // strictly ascending, as the searches in ScrollPage need.
        if (offsets.empty() || offset > offsets.back() + 0.01f) offsets.push_back(offset);
        if (s == lastStart) break;
    }
    return offsets;
}

void UILuckySpinMilestoneScroll::ScrollPage(float direction) {
    if (paused_ || !scrollRect) return;
    engine::LayoutRebuilder::RebuildPending();
    RefreshPagePadding();
    const float w = GetScrollableWidth();
    // Content that fits the viewport has nowhere to go, and the width is a divisor below.
    if (w <= 0.0f) {
        RefreshButtons();
        return;
    }
    scrollRect->StopMovement();
    // The position is clamped because a strip pulled past its end can report a value outside 0 to
    // 1.
    const float current = w * std::clamp(scrollRect->horizontalNormalizedPosition(), 0.0f, 1.0f);
    const std::vector<float> offsets = GetPageOffsets();
    float target = direction > 0.0f ? w : 0.0f;
    if (direction > 0.0f) {
        const auto found =
            std::find_if(offsets.begin(), offsets.end(), [&](float o) { return o > current + 0.5f; });
        if (found != offsets.end()) target = *found;
    } else {
        const auto found =
            std::find_if(offsets.rbegin(), offsets.rend(), [&](float o) { return o < current - 0.5f; });
        if (found != offsets.rend()) target = *found;
    }
    scrollRect->SetHorizontalNormalizedPosition(target / w);
    RefreshButtons();
}

void UILuckySpinMilestoneScroll::RefreshButtons() {
    // Without a scroll view or content the width is 0, which turns both buttons off.
    const bool possible = !paused_ && GetScrollableWidth() > 0.01f;
    const float position = scrollRect ? scrollRect->horizontalNormalizedPosition() : 0.0f;
    if (previousButton) previousButton->SetInteractable(possible && position > 0.001f);
    if (nextButton) nextButton->SetInteractable(possible && position < 0.999f);
}

void UILuckySpinMilestoneScroll::RefreshLayout(engine::RectTransform* focusTarget) {
    engine::RectTransform* content = Content();
    if (content != nullptr) {
        // The scroll view comes first because the viewport width feeds the padding, then the
        // content whose items are measured. Content is only reached through scrollRect, so the
        // link is set here.
        if (auto* own = scrollRect->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        RefreshPagePadding();
        engine::LayoutRebuilder::RebuildPending();
    }
    if (content != nullptr && focusTarget != nullptr) {
        const engine::Rect box = focusTarget->rect();
        // The offset that would centre the target itself, before snapping to a page. The target
        // must be a direct child of the content, since PivotX answers in its parent's space.
        const float wanted = PivotX(*focusTarget) + ScaleX(*focusTarget) * (box.x + box.width * 0.5f) -
                             content->rect().x - ViewportWidth() * 0.5f;
        scrollRect->StopMovement();
        float chosen = 0.0f;
        float best = std::numeric_limits<float>::max();
        for (const float offset : GetPageOffsets()) {
            // The strict comparison lets the earlier page win a tie. A wanted offset of 440 among
            // 0, 660 and 880 picks 660.
            if (std::fabs(offset - wanted) < best) {
                best = std::fabs(offset - wanted);
                chosen = offset;
            }
        }
        const float w = GetScrollableWidth();
        scrollRect->SetHorizontalNormalizedPosition(w > 0.0f ? chosen / w : 0.0f);
    }
    RefreshButtons();
}

void UILuckySpinMilestoneScroll::BeginPause() {
    // PrepareForShow and the animation's start can both arrive here. A second pass would store the
    // already disabled state and leave the strip locked after the pause.
    if (paused_) return;
    enabledBeforePause_ = scrollRect ? scrollRect->enabled() : true;
    paused_ = true;
    if (scrollRect) {
        scrollRect->StopMovement();
        scrollRect->SetEnabled(false);
    }
    RefreshButtons();
}

void UILuckySpinMilestoneScroll::OnPopupShowStarted() {
    BeginPause();
}

void UILuckySpinMilestoneScroll::OnPopupShowCompleted() {
    if (!paused_) return;
    paused_ = false;
    if (scrollRect) scrollRect->SetEnabled(enabledBeforePause_);
    RefreshButtons();
}

void UILuckySpinMilestoneScroll::PrepareForShow(engine::RectTransform* focusTarget) {
    // Only the animation's completion or OnDisable ends a pause, so none is begun without an
    // animation.
    if (showAnimation_) BeginPause();
    RefreshLayout(focusTarget);
}

}  // namespace game
