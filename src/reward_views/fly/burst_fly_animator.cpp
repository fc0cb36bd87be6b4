/*
 * Launches a burst of pooled items from a reward to its counter and keeps the counter's canvas
 * raised while they fly. A request arrives over the reward flight channel at SetStartRect, and
 * PlayAnim then checks the scene, raises the canvas and starts one tween per item. Each landing is
 * reported to the shared CanvasOrderRaise, and the last one schedules the restore. Awake and
 * OnDestroy pair the subscriptions, while OnDisable cuts running flights short.
 */
#include "reward_views/fly/burst_fly_animator.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "reward_views/fly/fly_item_flight.h"
#include "reward_views/fly/reward_flight_channel.h"

namespace game {

namespace {

constexpr float kBurstRestoreDelaySeconds = 1.0f;

// Used for both Append and Remove, so that the callback taken off the channel is the same binding
// that was put on.
RewardFlightChannel::Callback Handler(BurstFlyAnimator* animator) {
    return RewardFlightChannel::Callback::Bind<&BurstFlyAnimator::SetStartRect>(animator);
}

}  // namespace

// Copies the settings but not the pool, the raise or the flights: a copy starts with its own, so
// its landings cannot disturb the original's count.
BurstFlyAnimator::BurstFlyAnimator(const BurstFlyAnimator& other)
    : engine::Behaviour(other),
      canvasParent(other.canvasParent),
      prefab(other.prefab),
      startRectTransform(other.startRectTransform),
      endRectTransform(other.endRectTransform),
      count(other.count),
      duration(other.duration),
      randomDelay(other.randomDelay),
      scaleStart(other.scaleStart),
      scaleEnd(other.scaleEnd),
      layer(other.layer) {}

void BurstFlyAnimator::Awake() {
    RewardFlightChannel::Instance().Append(static_cast<int32_t>(FlightKey()), Handler(this));
    if (layer)
        layer->OnShowLayer().AddListener(engine::Delegate<>::Bind<&BurstFlyAnimator::OnShowLayer>(this));
}

void BurstFlyAnimator::OnDisable() {
    // Killed flights do not land, so the count would never reach zero by itself; RestoreNow has to
    // follow and reset it.
    KillFlights();
    raise_->RestoreNow(canvasParent.Get());
}

void BurstFlyAnimator::OnDestroy() {
    if (layer)
        layer->OnShowLayer().RemoveListener(engine::Delegate<>::Bind<&BurstFlyAnimator::OnShowLayer>(this));
    RewardFlightChannel::Instance().Remove(static_cast<int32_t>(FlightKey()), Handler(this));
}

void BurstFlyAnimator::OnShowLayer() {
    if (canvasParent) raise_->SaveOrder(canvasParent->sortingOrder());
}

bool BurstFlyAnimator::CanFly() const {
    return startRectTransform && CanvasIsLive() && LandingPlace() != nullptr && prefab;
}

void BurstFlyAnimator::PlayAnim() {
    if (!CanFly()) return;
    OnBurstStarting();
    if (!itemPool_) itemPool_ = std::make_unique<MonoPool<engine::RectTransform>>(prefab.Get(), transform());
    itemPool_->BeginSetup();
    const engine::Vector2 from = engine::RectTransformUtility::PivotScreenPosition(*startRectTransform);
    const int items = std::max(count, 1);
    // The whole burst is counted before the first take-off, so an early landing cannot look like
    // the last one.
    raise_->Launch(canvasParent.Get(), items);
    // Drops finished tweens from earlier bursts, so the list doesn't grow with every burst;
    // flights still under way stay and can be killed.
    std::erase_if(flights_, [](const engine::Tween& flight) { return !flight.IsActive(); });
    // Read after OnBurstStarting, so a landing place chosen in that hook applies to this burst.
    const engine::RectTransform* landing = LandingPlace();
    for (int i = 0; i < items; ++i) {
        engine::RectTransform* item = itemPool_->Get(true);
        if (item == nullptr) {
            // An item the pool could not supply still counts as landed. Otherwise a burst of 10
            // with one missing would stop at 9 landings and leave the canvas raised.
            if (raise_->Land()) RestoreSortingOrderDelayed(kBurstRestoreDelaySeconds);
            continue;
        }
        const FlyItemPath path{
            .from = from,
            .to = engine::RectTransformUtility::PivotScreenPosition(*landing),
            .scaleStart = scaleStart,
            .scaleEnd = scaleEnd,
            .duration = duration,
            .delay = engine::Random::Range(0.0f, std::max(randomDelay, 0.0f)),
        };
        flights_.push_back(StartItemFlight(item, path, this, [this] {
            OnItemLanded();
            if (raise_->Land()) RestoreSortingOrderDelayed(kBurstRestoreDelaySeconds);
        }));
    }
    itemPool_->EndSetup();
}

void BurstFlyAnimator::RestoreSortingOrderDelayed(float delay) {
    CanvasOrderRaise::RestoreDelayed(raise_, *this, canvasParent, delay);
}

void BurstFlyAnimator::KillFlights() {
    // The list is emptied before the first Kill, so code that runs during a kill does not meet a
    // half-processed list.
    std::vector<engine::Tween> flights = std::move(flights_);
    flights_.clear();
    for (engine::Tween& flight : flights) flight.Kill();
}

}  // namespace game
