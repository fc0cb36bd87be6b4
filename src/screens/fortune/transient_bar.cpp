/*
 * Runs the show, hold, fade and hide of one object without cancelling timers: each delayed step
 * carries the version it was started with and compares it with version_ before acting.
 */
#include "screens/fortune/transient_bar.h"

#include "engine/tween/tweener.h"

namespace game {

void TransientBar::SetVisible(bool visible) {
    ++version_;
    if (!root_) return;
    if (visible && !canvasGroup_) {
        canvasGroup_ = root_->GetComponent<engine::CanvasGroup>();
        if (!canvasGroup_) canvasGroup_ = root_->AddComponent<engine::CanvasGroup>();
    }
    // Also undoes an interrupted fade: a bar superseded at alpha 0.4 returns to 1, so it never
    // reappears half transparent.
    if (canvasGroup_) canvasGroup_->SetAlpha(1.0f);
    if (root_->activeSelf() != visible) root_->SetActive(visible);
}

void TransientBar::ScheduleHide(float holdDuration, float fadeDuration) {
    if (!root_ || !canvasGroup_) return;
    // If this hide gets version 5 and SetVisible then raises the counter to 6, the timer still
    // fires, but Fade(5) returns at its check.
    const int version = ++version_;
    if (holdDuration <= 0.0f) {
        Fade(version, fadeDuration);
        return;
    }
    (void)engine::Tweener::Timer(holdDuration)
        .SetUpdate(true)
        .SetLink(owner_)
        .OnComplete([this, version, fadeDuration] { Fade(version, fadeDuration); });
}

void TransientBar::Fade(int version, float fadeDuration) {
    if (!root_ || version != version_) return;
    if (fadeDuration <= 0.0f) {
        SetVisible(false);
        return;
    }
    (void)engine::Tweener::To([] { return 1.0f; },
                              [this, version](float alpha) {
                                  if (root_ && canvasGroup_ && version == version_)
                                      canvasGroup_->SetAlpha(alpha);
                              },
                              0.0f, fadeDuration)
        .SetUpdate(true)
        .SetLink(owner_)
        .OnComplete([this, version] {
            if (root_ && version == version_) SetVisible(false);
        });
}

}  // namespace game
