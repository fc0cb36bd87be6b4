/*
 * Pulses a scale by chaining tweens: StartLeg moves a fraction to one end and, on completion,
 * starts the leg back to the other. ApplyFraction applies the configured ease to that fraction, so
 * the scale depends on the fraction alone. The chain has no end of its own; StopAnim breaks it by
 * killing the tween.
 */
#include "ui/widgets/buttons/anim_scale_button.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"

namespace game {

void AnimScaleButton::PlayAnim() {
    if (isSuppressed_) return;
    StopAnim();
    legFraction_ = 0;
    ApplyFraction(0);
    StartLeg(1);
}

void AnimScaleButton::StopAnim() {
    if (_motionHandle.IsActive()) _motionHandle.Kill();
}

void AnimScaleButton::SetSuppressed(bool suppressed) {
    if (isSuppressed_ == suppressed) return;
    isSuppressed_ = suppressed;
    if (suppressed) {
        StopAnim();
        // StopAnim leaves the scale wherever the pulse was, so it is put back here.
        if (engine::RectTransform* rect = targetRect.Get())
            rect->transform()->SetLocalScale(engine::Vector3{1.0f});
    } else if (isActiveAndEnabled()) {
        PlayAnim();
    }
}

void AnimScaleButton::Reset() {
    if (!targetRect) targetRect = gameObject()->GetComponent<engine::RectTransform>();
}

void AnimScaleButton::StartLeg(float toward) {
    _motionHandle = engine::Tweener::To([this] { return legFraction_; },
                                        [this](float fraction) {
                                            legFraction_ = fraction;
                                            ApplyFraction(fraction);
                                        },
                                        toward, duration)
                        .SetLink(this)
                        .OnComplete([this, toward] { StartLeg(1 - toward); });
}

void AnimScaleButton::ApplyFraction(float linear) const {
    engine::RectTransform* rect = targetRect.Get();
    if (!rect) return;
    // With endScale 1.1, eased 0 gives 1 and eased 1 gives 1.1; an OutBack ease goes past 1.1 on
    // the way.
    const float scale = 1 + (endScale - 1) * engine::EvaluateEase(ease, linear);
    rect->transform()->SetLocalScale(engine::Vector3{scale});
}

}  // namespace game
