/*
 * Keeps the tab toggles, the shared current tab and the sliding highlight in step. A press only
 * records a pending tab and moves the highlight; SetActiveTab, reached directly or through the
 * event bus, settles it and updates the toggles. Every highlight move goes through
 * MoveSelectionTo, which either jumps or starts a coroutine. A version number tells a running
 * slide that it has been replaced.
 */
#include "ui/layers/ui_navigation_bar_layer.h"

#include <algorithm>
#include <cmath>

#include "core/game_event_bus.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/layers/bottom_nav_toggle.h"

namespace game {

// Static, so a newly created bar takes up the tab the previous one left; Awake reads it.
BottomBarTabType UINavigationBarLayer::currentTab_ = BottomBarTabType::Home;

namespace {

const engine::StaticResetRegistration kUINavigationBarLayerReset{
    "UINavigationBarLayer::currentTab", [] { UINavigationBarLayer::ResetCurrentTab(); }};

// The tolerance grows with the values: near 500 it is about 0.0005, so layout rounding does not
// count as a move. Close to zero it is almost an exact comparison.
bool NavigationXEqual(float a, float b) {
    return std::fabs(a - b) <=
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * 1.17549435e-38f);
}

// Where the rectangle's anchor point for the pivot lies in its parent's space (origin at the parent's pivot).
float NavigationAnchorX(const engine::RectTransform& rect) {
    // With a parent 1000 wide and pivoted at its centre, area.x is -500; anchors both at 0.25 give
    // -500 + 250 = -250. Stretched anchors are blended by the rectangle's own pivot.
    const engine::RectTransform* parent = rect.parentRect();
    if (parent == nullptr) return 0.0f;
    const engine::Rect area = parent->rect();
    const float anchor = rect.anchorMin().x + (rect.anchorMax().x - rect.anchorMin().x) * rect.pivot().x;
    return area.x + anchor * area.width;
}

}  // namespace

float UINavigationBarLayer::SelectedBackgroundX() const {
    return NavigationAnchorX(*selectedBackground.Get()) + selectedBackground->anchoredPosition().x;
}

void UINavigationBarLayer::SetSelectedBackgroundX(float x) {
    engine::Vector2 position = selectedBackground->anchoredPosition();
    position.x = x - NavigationAnchorX(*selectedBackground.Get());
    selectedBackground->SetAnchoredPosition(position);
}

bool UINavigationBarLayer::OnTogglePressed(BottomNavToggle* toggle) {
    if (toggle == nullptr) return false;
    // While a request is pending, pressing the current tab is accepted: it replaces the request,
    // and the earlier tab's confirmation is then ignored.
    if (pendingTab_ && *pendingTab_ == toggle->TabType) return false;
    if (!pendingTab_ && toggle->TabType == currentTab_ && !subpageActive_) return false;
    pendingTab_ = toggle->TabType;
    MoveSelectionTo(toggle, true);
    return true;
}

void UINavigationBarLayer::CancelToggleRequest(BottomNavToggle* toggle) {
    if (toggle == nullptr || !pendingTab_ || *pendingTab_ != toggle->TabType) return;
    // Cleared first, since SetActiveTab would otherwise drop the current tab as not being the one
    // requested.
    pendingTab_.reset();
    SetActiveTab(currentTab_, false, subpageActive_);
}

void UINavigationBarLayer::SetActiveTab(BottomBarTabType tab, bool activeEvent, bool subpage) {
    if (pendingTab_) {
        if (*pendingTab_ != tab) return;
        pendingTab_.reset();
    }
    subpageActive_ = subpage;
    for (const auto& toggle : bottomBarToggles)
        if (toggle) toggle->SetIsOnWithoutNotify(toggle->TabType == tab, activeEvent, subpageActive_);
    currentTab_ = tab;
    // The first placement jumps, because there is no earlier position to slide from.
    MoveSelectionTo(FindToggle(tab), selectionPlaced_);
}

BottomNavToggle* UINavigationBarLayer::FindToggle(BottomBarTabType tab) const {
    for (const auto& toggle : bottomBarToggles)
        if (toggle && toggle->TabType == tab) return toggle.Get();
    return nullptr;
}

void UINavigationBarLayer::StopSelectionMove() {
    // A running slide compares its version after each frame and ends without writing once this has
    // changed.
    ++selectionVersion_;
    selectionMoving_ = false;
}

void UINavigationBarLayer::MoveSelectionTo(BottomNavToggle* toggle, bool animate) {
    if (!selectedBackground) return;
    if (toggle == nullptr) {
        StopSelectionMove();
        selectedBackground->gameObject()->SetActive(false);
        return;
    }
    engine::RectTransform* checkmark = toggle->Checkmark();
    if (checkmark == nullptr) return;
    selectedBackground->gameObject()->SetActive(true);
    // The checkmark and the highlight can have different parents, so the checkmark's pivot is
    // carried over through screen space. If it cannot be converted back, the highlight keeps its
    // x.
    const engine::Vector2 screenPoint = checkmark->LocalPointToScreen({0.0f, 0.0f});
    const engine::RectTransform* parent = selectedBackground->parentRect();
    const std::optional<engine::Vector2> local =
        parent != nullptr ? parent->ScreenPointToLocal(screenPoint) : screenPoint;
    const float target = local ? local->x : SelectedBackgroundX();
    const float width = checkmark->rect().width;
    if (!NavigationXEqual(selectedBackground->rect().width, width))
        selectedBackground->SetSizeWithCurrentAnchors(0, width);
    if (!animate) {
        selectionMoving_ = false;
        selectionTargetX_ = target;
        ++selectionVersion_;
        SetSelectedBackgroundX(target);
    } else if (!(selectionMoving_ && NavigationXEqual(selectionTargetX_, target))) {
        StopSelectionMove();
        selectionTargetX_ = target;
        const float current = SelectedBackgroundX();
        // An inactive bar, or a highlight already at the target, is set directly with no
        // coroutine.
        if (selectionPlaced_ && isActiveAndEnabled() && !NavigationXEqual(current, target)) {
            selectionMoving_ = true;
            AnimateSelectionAsync(current, target, selectionVersion_).Forget();
        } else {
            SetSelectedBackgroundX(target);
        }
    }
    selectionPlaced_ = true;
}

engine::Task<> UINavigationBarLayer::AnimateSelectionAsync(float startX, float targetX, int version) {
    // The bar can be destroyed while the coroutine waits, so self is tested before any member is
    // read after a wait.
    const engine::Ref<UINavigationBarLayer> self(this);
    float elapsed = 0.0f;
    while (self && selectionVersion_ == version && elapsed < kSelectionMoveSeconds) {
        co_await engine::NextFrame();
        if (!self || selectionVersion_ != version || !selectedBackground) co_return;
        // Unscaled time keeps the slide moving when the game's time scale is 0. A slide from 0 to
        // 200 stands at 50 after 0.025 s.
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / kSelectionMoveSeconds, 0.0f, 1.0f);
        SetSelectedBackgroundX(startX + (targetX - startX) * t);
    }
    if (!self || selectionVersion_ != version || !selectedBackground) co_return;
    SetSelectedBackgroundX(targetX);
    selectionMoving_ = false;
}

void UINavigationBarLayer::ShowLayerAsync() {
    // Read before the base call, which may change it. A bar already visible keeps its running
    // slide; otherwise the highlight jumps to the pending tab, or the current one.
    const bool wasVisible = canvasGroup() != nullptr && canvasGroup()->blocksRaycasts();
    LayerBase::ShowLayerAsync();
    if (wasVisible) return;
    MoveSelectionTo(FindToggle(pendingTab_.value_or(currentTab_)), false);
}

void UINavigationBarLayer::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    // A canvas still enabled means the layer has not closed yet, so the request and the slide are
    // kept.
    if (canvas() != nullptr && canvas()->enabled()) return;
    StopSelectionMove();
    pendingTab_.reset();
    subpageActive_ = false;
}

void UINavigationBarLayer::Awake() {
    LayerBase::Awake();
    GameEventBus::SetBottomBarTabActive +=
        MulticastDelegate<BottomBarTabType,
                          bool>::Handler::Bind<&UINavigationBarLayer::SetBottomBarTabActive>(this);
    SetActiveTab(currentTab_, true, false);
}

void UINavigationBarLayer::OnDestroy() {
    StopSelectionMove();
    // Must bind the same method and object as Awake, or the bus would go on calling a destroyed
    // bar.
    GameEventBus::SetBottomBarTabActive -=
        MulticastDelegate<BottomBarTabType,
                          bool>::Handler::Bind<&UINavigationBarLayer::SetBottomBarTabActive>(this);
    LayerBase::OnDestroy();
}

void UINavigationBarLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (auto& toggle : bottomBarToggles) toggle.Remap(clones);
    selectedBackground.Remap(clones);
}

}  // namespace game
