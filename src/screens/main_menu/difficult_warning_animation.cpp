/*
 * Runs the warning's looping pulses and stripe motions together with a fade-in. The started
 * motions are kept in motions_, so they can be cancelled as one. PlayAnim goes through StopAnim
 * first, which puts the group and stripes at their start values; the tweens then run from there to
 * the laid-out widths saved earlier.
 */
#include "screens/main_menu/difficult_warning_animation.h"

#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/tween_targets.h"

namespace game {

void DifficultWarningAnimation::Awake() {
    TakeLaidOutWidths();
}

void DifficultWarningAnimation::TakeLaidOutWidths() {
    if (widthsTaken_) return;
    // Taken once only, because StopAnim and the stripe tweens overwrite the sizes, and a later
    // reading would save a changed width as the laid-out one.
    widthsTaken_ = true;
    if (barrierTrans1) barrier1Width_ = barrierTrans1->sizeDelta().x;
    if (barrierTrans2) barrier2Width_ = barrierTrans2->sizeDelta().x;
}

void DifficultWarningAnimation::OnCloned(const engine::CloneMap& clones) {
    canvasGroup.Remap(clones);
    for (auto& notice : notifyTrans) notice.Remap(clones);
    skullTrans.Remap(clones);
    hardTextTrans.Remap(clones);
    barrierTrans1.Remap(clones);
    barrierTrans2.Remap(clones);
}

bool DifficultWarningAnimation::IsPlaying() const {
    // The pulses and stripes loop without end, so this stays true until they are cancelled.
    for (const engine::Tween& motion : motions_)
        if (motion.IsActive()) return true;
    return false;
}

void DifficultWarningAnimation::CancelMotions() {
    for (engine::Tween& motion : motions_) motion.Kill();
    motions_.clear();
}

void DifficultWarningAnimation::Pulse(engine::RectTransform* target, float scale, float duration) {
    if (target == nullptr) return;
    // Resets a scale left midway by a cancelled pulse, so the yoyo swings between 1 and the given
    // scale.
    target->transform()->SetLocalScale(engine::Vector3(1.0f));
    motions_.push_back(engine::TweenTargets::LocalScale(target->transform(), engine::Vector3(scale), duration)
                           .SetLoops(-1, engine::LoopType::Yoyo));
}

void DifficultWarningAnimation::Shrink(engine::RectTransform* stripe, float laidOutWidth) {
    if (stripe == nullptr) return;
    motions_.push_back(
        engine::TweenTargets::SizeDelta(stripe, {laidOutWidth, stripe->sizeDelta().y}, _barrierDuration)
            .SetLoops(-1, engine::LoopType::Restart));
}

engine::Task<> DifficultWarningAnimation::PlayAnim() {
    const engine::Ref<DifficultWarningAnimation> self(this);
    co_await engine::NextFrame();
    // The object may be destroyed during the one-frame wait.
    if (!self) co_return;
    // Done after the wait, so of two calls in one frame the later cancels the motions of the
    // earlier instead of doubling them.
    StopAnim();
    for (const auto& notice : notifyTrans) Pulse(notice.Get(), _notifyScale, _notifyDuration);
    Pulse(skullTrans.Get(), _skullScale, _skullDuration);
    Pulse(hardTextTrans.Get(), _hardTextScale, _hardTextDuration);
    if (canvasGroup) motions_.push_back(engine::TweenTargets::Alpha(canvasGroup.Get(), 1.0f, kFadeSeconds));
    Shrink(barrierTrans1.Get(), barrier1Width_);
    Shrink(barrierTrans2.Get(), barrier2Width_);
}

void DifficultWarningAnimation::StopAnim() {
    TakeLaidOutWidths();
    CancelMotions();
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    if (barrierTrans1)
        barrierTrans1->SetSizeDelta({barrier1Width_ * kBarrierStartFactor, barrierTrans1->sizeDelta().y});
    if (barrierTrans2)
        barrierTrans2->SetSizeDelta({barrier2Width_ * kBarrierStartFactor, barrierTrans2->sizeDelta().y});
}

void DifficultWarningAnimation::StopAnimAsync() {
    CancelMotions();
    // This fade is not kept in motions_, so IsPlaying is already false while it runs; scales and
    // stripe widths stay where they stopped.
    if (canvasGroup) engine::TweenTargets::Alpha(canvasGroup.Get(), 0.0f, kFadeSeconds).SetLink(this);
}

}  // namespace game
