/*
 * The source is handed over through startRectTransform, which OnBurstStarting reads back for the
 * popup notice, so SetStartRect stores it before calling PlayAnim; a request refused by
 * CanvasIsLive leaves the earlier source in place.
 */
#include "reward_views/fly/counter_fly_animator.h"

#include "ui/layers/popup_reward_layer.h"

namespace game {

void CounterFlyAnimator::SetStartRect(int32_t /*key*/, engine::RectTransform* source) {
    if (!CanvasIsLive()) return;
    startRectTransform = source;
    PlayAnim();
}

engine::RectTransform* CounterFlyAnimator::LandingPlace() const {
    if (engine::RectTransform* target = CounterRewardTarget()) return target;
    return endRectTransform.Get();
}

void CounterFlyAnimator::OnBurstStarting() {
    PopupRewardLayerBase::NotifyRewardFlightStarted(startRectTransform.Get(),
                                                    PopupRewardLayerBase::DefaultFlightDuration);
}

}  // namespace game
