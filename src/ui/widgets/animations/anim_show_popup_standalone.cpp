/*
 * Drives a popup's panel scale, backdrop alpha and input state between hidden and shown, either by
 * tweens or at once. Show and Hide start up to two motion tweens plus a timer, and the timer alone
 * reports completion, so the events come even without a panel or backdrop. isShowing_ flips when a
 * call starts, not when its motion ends, and Hide and Toggle decide by it. Every entry point
 * cancels the running tweens before it starts or sets anything of its own.
 */
#include "ui/widgets/animations/anim_show_popup_standalone.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"

namespace game {

// Tweens, events and isShowing_ are left at their defaults. A new setting must be added to this
// list, or copies will lose it. The references still name the source's objects until OnCloned
// remaps them.
AnimShowPopupStandalone::AnimShowPopupStandalone(const AnimShowPopupStandalone& other)
    : engine::Behaviour(other),
      panelRect(other.panelRect),
      dimCanvasGroup(other.dimCanvasGroup),
      popupCanvasGroup(other.popupCanvasGroup),
      showDuration(other.showDuration),
      showEase(other.showEase),
      hideDuration(other.hideDuration),
      hideEase(other.hideEase),
      showOnEnable(other.showOnEnable),
      deactivateOnHide(other.deactivateOnHide),
      showDelay(other.showDelay),
      hideDelay(other.hideDelay) {}

void AnimShowPopupStandalone::Show() {
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    CancelTweens();
    isShowing_ = true;
    // Starts from nothing even when a hide was half done, so a repeated Show replays the whole
    // pop-in.
    SetPanelScale(0);
    SetDimAlpha(0);
    SetPopupInteractive(true);
    OnShowStart.Invoke();
    if (engine::RectTransform* panel = panelRect.Get()) {
        panelMotion_ =
            engine::TweenTargets::LocalScale(panel->transform(), engine::Vector3{1.0f}, showDuration)
                .SetDelay(showDelay)
                .SetEase(showEase)
                .SetUpdate(true);
    }
    if (engine::CanvasGroup* dim = dimCanvasGroup.Get()) {
        dimMotion_ = engine::TweenTargets::Alpha(dim, 1, showDuration)
                         .SetDelay(showDelay)
                         .SetEase(showEase)
                         .SetUpdate(true);
    }
    // Lasts as long as the delayed tweens: with showDuration 0.4 and showDelay 0.1 it ends after
    // 0.5 s.
    completion_ =
        engine::Tweener::Timer(showDuration + showDelay).SetUpdate(true).SetLink(this).OnComplete([this] {
            OnShowComplete.Invoke();
        });
}

void AnimShowPopupStandalone::Hide() {
    // The flag is already false while the panel shrinks, so a second Hide neither restarts the
    // motion nor raises OnHideStart again.
    if (!isShowing_) return;
    CancelTweens();
    isShowing_ = false;
    OnHideStart.Invoke();
    // No starting values are set, unlike in Show, so a hide in the middle of a show goes on from
    // the scale and alpha reached.
    if (engine::RectTransform* panel = panelRect.Get()) {
        panelMotion_ =
            engine::TweenTargets::LocalScale(panel->transform(), engine::Vector3{0.0f}, hideDuration)
                .SetDelay(hideDelay)
                .SetEase(hideEase)
                .SetUpdate(true);
    }
    if (engine::CanvasGroup* dim = dimCanvasGroup.Get()) {
        dimMotion_ = engine::TweenTargets::Alpha(dim, 0, hideDuration)
                         .SetDelay(hideDelay)
                         .SetEase(hideEase)
                         .SetUpdate(true);
    }
    completion_ =
        engine::Tweener::Timer(hideDuration + hideDelay).SetUpdate(true).SetLink(this).OnComplete([this] {
            CompleteHide();
        });
}

void AnimShowPopupStandalone::ShowInstant() {
    CancelTweens();
    isShowing_ = true;
    // Activation precedes the full-size values, because an Awake run by it would set scale and
    // alpha back to 0.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    SetPanelScale(1);
    SetDimAlpha(1);
    SetPopupInteractive(true);
    OnShowStart.Invoke();
    OnShowComplete.Invoke();
}

// Has no isShowing_ check, so both hide events are raised even if the popup was already hidden.
void AnimShowPopupStandalone::HideInstant() {
    CancelTweens();
    isShowing_ = false;
    SetPanelScale(0);
    SetDimAlpha(0);
    SetPopupInteractive(false);
    OnHideStart.Invoke();
    OnHideComplete.Invoke();
    DeactivateWhenAsked();
}

void AnimShowPopupStandalone::Toggle() {
    // During a hide the flag is already false, so a toggle then shows the popup again.
    if (isShowing_) {
        Hide();
    } else {
        Show();
    }
}

void AnimShowPopupStandalone::Reset() {
    engine::Transform* own = transform();
    if (!panelRect) {
        if (engine::Transform* child = own->Find("Panel"))
            panelRect = child->gameObject()->GetComponent<engine::RectTransform>();
    }
    // Panel and backdrop are filled in only when unset, while the popup's own group below is
    // looked up afresh each time.
    if (!dimCanvasGroup && own->childCount() > 0)
        dimCanvasGroup = own->GetChild(0)->gameObject()->GetComponent<engine::CanvasGroup>();
    popupCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void AnimShowPopupStandalone::Awake() {
    SetPanelScale(0);
    SetDimAlpha(0);
}

void AnimShowPopupStandalone::OnEnable() {
    if (showOnEnable) Show();
}

void AnimShowPopupStandalone::OnCloned(const engine::CloneMap& clones) {
    panelRect = clones.Remap(panelRect);
    dimCanvasGroup = clones.Remap(dimCanvasGroup);
    popupCanvasGroup = clones.Remap(popupCanvasGroup);
}

void AnimShowPopupStandalone::CancelTweens() {
    // The completion timer is cancelled with the motions; otherwise an interrupted show could
    // still report OnShowComplete during the hide.
    for (engine::Tween* motion : {&panelMotion_, &dimMotion_, &completion_}) {
        if (motion->IsActive()) motion->Kill();
    }
}

void AnimShowPopupStandalone::SetPanelScale(float scale) const {
    if (engine::RectTransform* panel = panelRect.Get())
        panel->transform()->SetLocalScale(engine::Vector3{scale});
}

void AnimShowPopupStandalone::SetDimAlpha(float alpha) const {
    if (engine::CanvasGroup* dim = dimCanvasGroup.Get()) dim->SetAlpha(alpha);
}

void AnimShowPopupStandalone::SetPopupInteractive(bool interactive) const {
    if (engine::CanvasGroup* popup = popupCanvasGroup.Get()) {
        popup->SetInteractable(interactive);
        popup->SetBlocksRaycasts(interactive);
    }
}

void AnimShowPopupStandalone::DeactivateWhenAsked() {
    // Called after OnHideComplete, so its listeners run before the object is switched off; one of
    // them may have done that already, hence the activeSelf test.
    if (deactivateOnHide && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Reached only through Hide's timer, so the popup group keeps its input state until the shrink has
// ended.
void AnimShowPopupStandalone::CompleteHide() {
    SetPopupInteractive(false);
    OnHideComplete.Invoke();
    DeactivateWhenAsked();
}

}  // namespace game
