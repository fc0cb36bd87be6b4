/*
 * Runs a show, wait and fade cycle on the alpha of one sprite. NotifyAttackActivity() stamps the
 * time and shows the circle, Update() hides it once the delay has passed and then drives the fade,
 * with visible_ and fading_ marking the phase. SetRange() must have set a positive range first, or
 * attacks show nothing.
 */
#include "hero/player_attack_range_visualizer.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"

namespace game {

void PlayerAttackRangeVisualizer::Awake() {
    if (!AttackRangeCircle)
        AttackRangeCircle = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    Hide();
}

void PlayerAttackRangeVisualizer::OnEnable() {
    // Drops a fade left from before, such as the one Hide() starts in Awake, and goes straight to
    // the hidden alpha.
    visible_ = false;
    fading_ = false;
    SetAlpha(HiddenAlpha);
}

void PlayerAttackRangeVisualizer::SetRange(float range) {
    if (!AttackRangeCircle) return;
    range_ = std::max(0.0f, range);
    transform()->SetLocalScale(engine::Vector3(2.0f * range_));
    if (range_ <= 0) Hide();
}

void PlayerAttackRangeVisualizer::NotifyAttackActivity() {
    if (!AttackRangeCircle || range_ <= 0) return;
    lastAttackTime_ = engine::Time::time();
    Show();
}

void PlayerAttackRangeVisualizer::Show() {
    visible_ = true;
    fading_ = false;
    SetAlpha(ShowUpAlpha);
}

void PlayerAttackRangeVisualizer::Hide() {
    visible_ = false;
    fading_ = true;
    fadeStart_ = engine::Time::time();
}

void PlayerAttackRangeVisualizer::SetAlpha(float alpha) {
    if (!AttackRangeCircle) return;
    engine::Vector4 color = AttackRangeCircle->color();
    color.w = alpha;
    AttackRangeCircle->SetColor(color);
}

void PlayerAttackRangeVisualizer::Update() {
    const double now = engine::Time::time();
    if (visible_ && (hideDelayAfterAttack <= 0 || now >= lastAttackTime_ + hideDelayAfterAttack)) Hide();
    if (!fading_) return;
    // A duration of 0 or less counts as a finished fade and avoids the division. With the default
    // values, 0.25 s into the fade t is 0.5 and the alpha 0.125.
    const double progress = FadeDuration > 0 ? (now - fadeStart_) / FadeDuration : 1.0;
    const float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    SetAlpha(ShowUpAlpha + (HiddenAlpha - ShowUpAlpha) * t);
    if (t >= 1) fading_ = false;
}

}  // namespace game
