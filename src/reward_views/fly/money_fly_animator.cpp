/*
 * Starts coin bursts from a given source and keeps the in-game layer's animator reachable through
 * a static reference. OnBurstStarting only resets the pulse flag here, so PlayAnimFrom notifies
 * the popup itself.
 */
#include "reward_views/fly/money_fly_animator.h"

#include "ui/layers/popup_reward_layer.h"

namespace game {

void MoneyFlyAnimator::Awake() {
    (void)&resetAtBoot_;
    BurstFlyAnimator::Awake();
    if (layer && layer->layerType() == LayerType::CurrencyInGameLayer) activeInGame_ = this;
}

void MoneyFlyAnimator::OnDestroy() {
    BurstFlyAnimator::OnDestroy();
    // Another animator may have registered since; its entry must survive this one's destruction.
    if (activeInGame_.Raw() == this) activeInGame_ = {};
}

void MoneyFlyAnimator::SetStartRect(int32_t /*key*/, engine::RectTransform* source) {
    (void)PlayAnimFrom(source);
}

bool MoneyFlyAnimator::PlayAnimFrom(engine::RectTransform* source) {
    const engine::Ref<engine::RectTransform> previous = startRectTransform;
    startRectTransform = source;
    if (!CanFly()) {
        startRectTransform = previous;
        return false;
    }
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, PopupRewardLayerBase::DefaultFlightDuration);
    PlayAnim();
    return true;
}

void MoneyFlyAnimator::OnItemLanded() {
    // The flag stays false while the effector is missing or inactive, so a later coin of the burst
    // can still start the pulse.
    if (goldPulsed_ || !gainGoldEffector || !gainGoldEffector->isActiveAndEnabled()) return;
    goldPulsed_ = true;
    gainGoldEffector->PlayAnim();
}

}  // namespace game
