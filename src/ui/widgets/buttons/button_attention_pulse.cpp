/*
 * Lays a sine-shaped pulse over a base scale, once per LateUpdate. A weight from 0 to 1 fades it
 * in and out. hasBaseScale_ tells whether the base was captured for the current pulse, and Restore
 * writes the scale back only then.
 */
#include "ui/widgets/buttons/button_attention_pulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "ui/widgets/buttons/button_feel_settings.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
// Keeps the pulse length above zero, since it is a divisor below.
constexpr float kShortestPulse = 0.05f;

}  // namespace

void ButtonAttentionPulse::Restore() {
    if (hasBaseScale_) Target()->SetLocalScale(baseScale_);
    hasBaseScale_ = false;
    pulseWeight_ = 0;
}

void ButtonAttentionPulse::Reset() {
    button = gameObject()->GetComponent<engine::Selectable>();
    bounce = gameObject()->GetComponent<ButtonScaleBounce>();
}

void ButtonAttentionPulse::Awake() {
    if (!button) button = gameObject()->GetComponent<engine::Selectable>();
    if (!bounce) bounce = gameObject()->GetComponent<ButtonScaleBounce>();
}

void ButtonAttentionPulse::OnEnable() {
    baseScale_ = Target()->localScale();
    pulseTime_ = 0;
    pulseWeight_ = 0;
    hasBaseScale_ = false;
}

void ButtonAttentionPulse::LateUpdate() {
    if (const ButtonScaleBounce* press = bounce.Get(); press && press->IsBusy()) {
        pulseWeight_ = 0;
        // The base is dropped without writing it back, because the bounce is driving the scale; a
        // new one is captured when the pulse resumes.
        hasBaseScale_ = false;
        return;
    }
    const float frame = engine::Time::unscaledDeltaTime();
    const engine::Selectable* control = button.Get();
    const float wanted = !control || control->IsInteractable() ? 1.0f : 0.0f;
    const float step = frame / kFadeSeconds;
    // Moves the weight towards the wanted end by at most one step. A frame of 0.02 s gives a step
    // of 0.1, so 0.5 becomes 0.6 or 0.4.
    pulseWeight_ = std::clamp(wanted, pulseWeight_ - step, pulseWeight_ + step);
    if (pulseWeight_ <= 0) {
        if (hasBaseScale_) Restore();
        return;
    }
    const ButtonFeelSettings feel = ButtonFeelSettings::Current();
    const float amplitude = feel.ButtonAttentionScale - 1;
    const float length = std::max(feel.ButtonAttentionDuration, kShortestPulse);
    const float pause = std::max(feel.ButtonAttentionPause, 0.0f);
    engine::Transform* scaled = Target();
    if (!hasBaseScale_) {
        baseScale_ = scaled->localScale();
        hasBaseScale_ = true;
    }
    pulseTime_ += frame;
    const float x = std::fmod(pulseTime_, length + pause);
    // With length 0.5 and pause 0.7 a cycle takes 1.2 s: f peaks at 1 after 0.25 s and stays 0
    // from 0.5 s on. At full weight and a setting of 1.08, the peak is 1.08 times the base.
    const float f = x < length ? std::sin(x / length * std::numbers::pi_v<float>) : 0.0f;
    scaled->SetLocalScale(baseScale_ * (1 + amplitude * f * pulseWeight_));
}

void ButtonAttentionPulse::OnCloned(const engine::CloneMap& clones) {
    target = clones.Remap(target);
    button = clones.Remap(button);
    bounce = clones.Remap(bounce);
}

engine::Transform* ButtonAttentionPulse::Target() const {
    engine::Transform* own = target.Get();
    return own ? own : transform();
}

}  // namespace game
