/*
 * Turns a start rectangle delivered by the reward flight channel into one tween that moves and
 * scales a pooled heart towards the end rectangle. SetStartRect filters the requests and hands
 * over to PlayAnim, which raises the canvas through raise_ and leaves it to the tween's callbacks
 * to hide the heart and land the raise. A version number ties the delayed restore of the canvas
 * order to the flight that asks for it. Disabling or destroying the component ends the flight and
 * restores the order without that delay.
 */
#include "screens/main_menu/heart_fly_animator.h"

#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

// A count left at 1 or more would keep SetStartRect from starting any flight, so the registered
// reset puts it back to 0.
const engine::StaticResetRegistration kHeartFlyAnimatorReset{
    "HeartFlyAnimator", [] { HeartFlyAnimator::ExternalFlyOwnerCount = 0; }};

// Awake and OnDestroy both build their callback here, so the one removed matches the one appended.
RewardFlightChannel::Callback HeartFlightHandler(HeartFlyAnimator* animator) {
    return RewardFlightChannel::Callback::Bind<&HeartFlyAnimator::SetStartRect>(animator);
}

bool IsShown(const engine::Component* component) {
    return component != nullptr && component->gameObject()->activeInHierarchy();
}

}  // namespace

void HeartFlyAnimator::Awake() {
    if (heartLayer)
        heartLayer->OnShowLayer().AddListener(engine::Action::Bind<&HeartFlyAnimator::OnShowLayer>(this));
    RewardFlightChannel::Instance().Append(kEnergyFlightKey, HeartFlightHandler(this));
}

void HeartFlyAnimator::OnDisable() {
    StopFlight();
}

void HeartFlyAnimator::OnDestroy() {
    StopFlight();
    if (heartLayer)
        heartLayer->OnShowLayer().RemoveListener(engine::Action::Bind<&HeartFlyAnimator::OnShowLayer>(this));
    RewardFlightChannel::Instance().Remove(kEnergyFlightKey, HeartFlightHandler(this));
}

void HeartFlyAnimator::OnShowLayer() {
    if (canvasParent) raise_->SaveOrder(canvasParent->sortingOrder());
}

void HeartFlyAnimator::SetStartRect(int /*key*/, engine::RectTransform* start) {
    if (ExternalFlyOwnerCount >= 1 || !IsShown(canvasParent.Get()) || !engine::IsAlive(start)) return;
    startRectTransform = start;
    PlayAnim();
}

void HeartFlyAnimator::PlayAnim() {
    if (!isActiveAndEnabled() || !IsShown(canvasParent.Get()) || !startRectTransform || !endRectTransform ||
        !heartTemplate)
        return;
    // The old flight ends before the new Launch, because its OnKill hides the old heart and calls
    // Land. Standing ahead of the end rectangle's visibility check, it also ends a running flight
    // when the bar is hidden and no new one can start.
    flight_.Kill();
    if (!IsShown(endRectTransform.Get())) return;
    const int version = ++version_;
    PopupRewardLayerBase::NotifyRewardFlightStarted(startRectTransform.Get(), kReportedFlightSeconds);
    raise_->Launch(canvasParent.Get(), 1);
    if (!pool_) pool_ = std::make_shared<MonoPool<engine::RectTransform>>(heartTemplate.Get(), transform());
    pool_->BeginSetup();
    engine::RectTransform* heart = pool_->Get(true, transform());
    // Launch has already been called, so leaving without a heart needs its matching Land.
    if (heart == nullptr) {
        raise_->Land();
        return;
    }
    const engine::Vector3 start = startRectTransform->transform()->position();
    const engine::Vector3 from(start.x, start.y, 0.0f);
    const engine::Ref<engine::RectTransform> target = endRectTransform.Get();
    const engine::Ref<engine::RectTransform> flying = heart;
    heart->transform()->SetPosition(from);
    heart->transform()->SetLocalScale(engine::Vector3(scaleStart));
    auto progress = std::make_shared<float>(0.0f);
    flight_ = engine::Tweener::To([progress] { return *progress; },
                                  [this, progress, from, target, flying](float p) {
                                      *progress = p;
                                      if (!flying || !target) return;
                                      // Read on each step, so the heart follows a bar that moves
                                      // during the flight. With the default scales, p = 0.5 gives
                                      // 1.2 + (0.7 - 1.2) * 0.5 = 0.95.
                                      const engine::Vector3 to = target->transform()->position();
                                      flying->transform()->SetPosition(from + (to - from) * p);
                                      flying->transform()->SetLocalScale(
                                          engine::Vector3(scaleStart + (scaleEnd - scaleStart) * p));
                                  },
                                  1.0f, duration)
                  .SetEase(engine::Ease::InOutCubic)
                  .SetLink(this)
                  .OnComplete([this, flying, version] {
                      if (flying) flying->gameObject()->SetActive(false);
                      raise_->Land();
                      // StopFlight or a newer PlayAnim moves version_ on, and a flight that is no
                      // longer the latest schedules no restore.
                      if (version == version_)
                          CanvasOrderRaise::RestoreDelayed(raise_, *this,
                                                           engine::Ref<engine::Canvas>(canvasParent.Get()),
                                                           kRestoreSortingDelaySeconds);
                  })
                  .OnKill([this, flying] {
                      if (flying) flying->gameObject()->SetActive(false);
                      raise_->Land();
                  });
}

void HeartFlyAnimator::StopFlight() {
    ++version_;
    flight_.Kill();
    raise_->RestoreNow(canvasParent.Get());
}

void HeartFlyAnimator::OnCloned(const engine::CloneMap& clones) {
    canvasParent.Remap(clones);
    heartTemplate.Remap(clones);
    startRectTransform.Remap(clones);
    endRectTransform.Remap(clones);
    heartLayer.Remap(clones);
    // PlayAnim builds a new pool on demand from the remapped template. A raise_ of its own keeps
    // the copy's launches and saved order apart from the source's, and the empty tween handle
    // keeps StopFlight on the copy from killing the source's flight.
    pool_.reset();
    raise_ = std::make_shared<CanvasOrderRaise>();
    version_ = 0;
    flight_ = {};
}

}  // namespace game
