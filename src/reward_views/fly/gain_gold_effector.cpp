/*
 * Runs the gold icon's pulse as a chain: PlayAnim starts the particles and the swell, whose
 * completion calls StartGoldDecreaseAnimation, and the completion of that shrink calls
 * StopGoldAnimation. Both steps keep their tween in scaleTween_, so each cancels the current
 * motion before it stores a new one.
 */
#include "reward_views/fly/gain_gold_effector.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_targets.h"

namespace game {

// Leaves scaleTween_ empty, so cancelling the copy's motion cannot touch a tween started by the
// original.
GainGoldEffector::GainGoldEffector(const GainGoldEffector& other)
    : engine::Behaviour(other),
      CoinGainEffect(other.CoinGainEffect),
      GoldIcon(other.GoldIcon),
      GoldIncreaseEaseType(other.GoldIncreaseEaseType),
      GoldDecreaseEaseType(other.GoldDecreaseEaseType),
      GoldIncreaseLoopType(other.GoldIncreaseLoopType),
      DefaultScale(other.DefaultScale),
      PulseScale(other.PulseScale),
      IncreaseDuration(other.IncreaseDuration),
      DecreaseDuration(other.DecreaseDuration) {}

void GainGoldEffector::PlayAnim() {
    if (!isActiveAndEnabled() || !GoldIcon) return;
    PlayGoldEffectLoop();
    CancelCurrentMotion();
    // A pulse that interrupts another begins at the rest scale instead of the size the cancelled
    // one had reached.
    GoldIcon->transform()->SetLocalScale(DefaultScale);
    scaleTween_ = engine::TweenTargets::LocalScale(GoldIcon->transform(), PulseScale, IncreaseDuration)
                      .SetEase(GoldIncreaseEaseType)
                      .SetLoops(1, GoldIncreaseLoopType)
                      .SetLink(this)
                      .OnComplete([this] { StartGoldDecreaseAnimation(); });
}

void GainGoldEffector::StartGoldDecreaseAnimation() {
    // Comes before the guard, so the particles are switched off even when the effector is found
    // disabled or without an icon here.
    StopGoldEffect();
    if (!isActiveAndEnabled() || !GoldIcon) return;
    CancelCurrentMotion();
    scaleTween_ = engine::TweenTargets::LocalScale(GoldIcon->transform(), DefaultScale, DecreaseDuration)
                      .SetEase(GoldDecreaseEaseType)
                      .SetLink(this)
                      .OnComplete([this] { StopGoldAnimation(); });
}

void GainGoldEffector::StopGoldAnimation() {
    StopGoldEffect();
    CancelCurrentMotion();
    // Sets the rest size outright, so a call in the middle of a pulse does not leave the icon
    // swollen.
    if (GoldIcon) GoldIcon->transform()->SetLocalScale(DefaultScale);
}

void GainGoldEffector::PlayGoldEffectLoop() {
    for (const engine::Ref<engine::UIParticle>& effect : CoinGainEffect) {
        if (!effect) continue;
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void GainGoldEffector::StopGoldEffect() {
    for (const engine::Ref<engine::UIParticle>& effect : CoinGainEffect) {
        if (!effect) continue;
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
}

void GainGoldEffector::CancelCurrentMotion() {
    if (scaleTween_.IsActive()) scaleTween_.Kill();
}

}  // namespace game
