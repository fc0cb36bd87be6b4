/*
 * Shrinks a button on press and springs it back on release. The pointer handlers set up a tween
 * through StartTween, and Update advances it on the unscaled clock. The base scale is the resting
 * size that a release returns to. isPressed_ pairs a release with an accepted press, so a pointer
 * up followed by an exit starts one release, not two.
 */
#include "ui/widgets/buttons/button_scale_bounce.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "ui/widgets/buttons/button_feel_settings.h"

namespace game {
namespace {

// Keeps the duration above zero, since Update divides by it.
constexpr float kShortestTween = 0.01f;

}  // namespace

float ButtonScaleBounce::EaseOutQuad(float p) {
    return 1 - (1 - p) * (1 - p);
}

float ButtonScaleBounce::EaseOutBack(float p, float s) {
    const float q = p - 1;
    // Gives 0 at p = 0 and 1 at p = 1, passing 1 in between when s is positive. With s = 3 and p =
    // 0.5, q is -0.5 and the result is 0.25 * 1 + 1 = 1.25.
    return q * q * ((s + 1) * q + s) + 1;
}

void ButtonScaleBounce::Awake() {
    if (!button) button = gameObject()->GetComponent<engine::Selectable>();
    CaptureBaseScale();
}

void ButtonScaleBounce::Update() {
    if (!isTweening_) return;
    engine::Transform* scaled = Target();
    tweenElapsed_ += engine::Time::unscaledDeltaTime();
    const float p = std::clamp(tweenElapsed_ / tweenDuration_, 0.0f, 1.0f);
    if (p >= 1) {
        // Writes the goal itself, so no rounding from the easing stays in the resting scale.
        scaled->SetLocalScale(tweenTo_);
        isTweening_ = false;
        return;
    }
    const float e =
        useOvershoot_ ? EaseOutBack(p, ButtonFeelSettings::Current().ButtonReleaseOvershoot) : EaseOutQuad(p);
    scaled->SetLocalScale(tweenFrom_ + (tweenTo_ - tweenFrom_) * e);
}

void ButtonScaleBounce::OnDisable() {
    isPressed_ = false;
    isTweening_ = false;
    // Update will not finish the tween while disabled, so the scale jumps straight to the base.
    if (hasBaseScale_) Target()->SetLocalScale(baseScale_);
}

void ButtonScaleBounce::OnPointerDown(const engine::PointerEventData&) {
    if (!CanBounce()) return;
    isPressed_ = true;
    const ButtonFeelSettings feel = ButtonFeelSettings::Current();
    if (!hasBaseScale_) CaptureBaseScale();
    // The goal comes from the base, not the current scale, so quick repeated presses do not shrink
    // the button further.
    StartTween(baseScale_ * feel.ButtonPressedScale, feel.ButtonPressDuration, false);
}

void ButtonScaleBounce::OnPointerUp(const engine::PointerEventData&) {
    Release();
}

void ButtonScaleBounce::OnPointerExit(const engine::PointerEventData&) {
    Release();
}

void ButtonScaleBounce::OnCloned(const engine::CloneMap& clones) {
    target = clones.Remap(target);
    button = clones.Remap(button);
}

engine::Transform* ButtonScaleBounce::Target() const {
    engine::Transform* own = target.Get();
    return own ? own : transform();
}

bool ButtonScaleBounce::CanBounce() const {
    const engine::Selectable* control = button.Get();
    return isActiveAndEnabled() && (!control || control->IsInteractable());
}

void ButtonScaleBounce::Release() {
    if (!isPressed_) return;
    isPressed_ = false;
    StartTween(baseScale_, ButtonFeelSettings::Current().ButtonReleaseDuration, true);
}

void ButtonScaleBounce::CaptureBaseScale() {
    baseScale_ = Target()->localScale();
    hasBaseScale_ = true;
}

void ButtonScaleBounce::StartTween(engine::Vector3 goal, float duration, bool overshoot) {
    if (!hasBaseScale_) CaptureBaseScale();
    // Starts from the scale at this moment, so a release in the middle of a press turns back
    // without a jump.
    tweenFrom_ = Target()->localScale();
    tweenTo_ = goal;
    tweenElapsed_ = 0;
    useOvershoot_ = overshoot;
    tweenDuration_ = std::max(duration, kShortestTween);
    isTweening_ = true;
}

}  // namespace game
