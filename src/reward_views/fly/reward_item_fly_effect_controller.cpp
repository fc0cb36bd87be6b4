/*
 * Flies one shared booster icon in three awaited steps: it pops up, moves to the landing place and
 * shrinks away. The two event handlers check the type and the references they need, then start
 * RunFlight without waiting for it. BeginFlight and EndFlight count overlapping flights around the
 * shared canvas, so every exit from RunFlight that still has a live controller must pass through
 * EndFlight once. Target overrides and the start and end tasks serve inventory flights only; the
 * other kind reports through its onComplete.
 */
#include "reward_views/fly/reward_item_fly_effect_controller.h"

#include <utility>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform_utility.h"

namespace game {

namespace {

using BundleHandler = engine::Delegate<RewardType, engine::Vector3>;
using BuyMoreHandler = engine::Delegate<RewardType, engine::Vector3, std::function<void()>>;

BundleHandler BundleListener(RewardItemFlyEffectController* controller) {
    return BundleHandler::Bind<&RewardItemFlyEffectController::PlayAddItemToInventoryAnimation>(controller);
}

BuyMoreHandler BuyMoreListener(RewardItemFlyEffectController* controller) {
    return BuyMoreHandler::Bind<&RewardItemFlyEffectController::PlayAddItemToDesiredPositionAnimation>(
        controller);
}

// Uses find rather than operator[], so asking for a type without tasks adds no empty entry.
void InvokeTasks(std::map<RewardType, ActionSealed<>>& tasks, RewardType type) {
    auto found = tasks.find(type);
    if (found != tasks.end()) found->second.Invoke();
}

// Works in screen points of the icon's pivot, the same space as landing. If the icon is gone, the
// getter gives the zero point and the setter does nothing.
engine::Tween MoveTo(engine::RectTransform* icon, engine::Vector2 landing, float duration) {
    const engine::Ref<engine::RectTransform> moving(icon);
    return engine::Tweener::To(
        [moving] {
            return moving ? engine::RectTransformUtility::PivotScreenPosition(*moving)
                          : engine::Vector2{0.0f};
        },
        [moving](engine::Vector2 point) {
            if (moving) engine::RectTransformUtility::SetPivotScreenPosition(*moving, point);
        },
        landing, duration);
}

}  // namespace

RewardItemFlyEffectController::RewardItemFlyEffectController(const RewardItemFlyEffectController& other)
    : engine::Behaviour(other),
      ParrentCanvas(other.ParrentCanvas),
      ParrentCanvasGroup(other.ParrentCanvasGroup),
      HomeTabPosition(other.HomeTabPosition),
      SampleBoosterTransform(other.SampleBoosterTransform),
      SampleBoosterPosition(other.SampleBoosterPosition),
      scaleUpFactor(other.scaleUpFactor),
      scaleDuration(other.scaleDuration),
      moveDuration(other.moveDuration),
      scaleDownDuration(other.scaleDownDuration) {}

void RewardItemFlyEffectController::SetTargetPosition(RewardType type, engine::RectTransform* node) {
    (void)&resetAtBoot_;
    // try_emplace keeps the first node given for a type: a second call with another node changes
    // nothing until ClearRegistries has run.
    targetOverrides_.try_emplace(type, node);
}

void RewardItemFlyEffectController::RegisterStartTask(RewardType type, const engine::Delegate<>& action) {
    startTasks_[type].Register(action);
}

void RewardItemFlyEffectController::RegisterEndTask(RewardType type, const engine::Delegate<>& action) {
    endTasks_[type].Register(action);
}

void RewardItemFlyEffectController::ClearRegistries() {
    targetOverrides_.clear();
    startTasks_.clear();
    endTasks_.clear();
}

void RewardItemFlyEffectController::Awake() {
    // The subscriptions last until OnDestroy, which removes them with delegates built by the same
    // helpers.
    GameEventBus::OnReceiveBoosterFromBundle += BundleListener(this);
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore += BuyMoreListener(this);
}

void RewardItemFlyEffectController::OnDestroy() {
    GameEventBus::OnReceiveBoosterFromBundle -= BundleListener(this);
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore -= BuyMoreListener(this);
    ClearRegistries();
}

void RewardItemFlyEffectController::PlayAddItemToInventoryAnimation(RewardType type, engine::Vector3 start) {
    // RunFlight dereferences the icon and the inventory place before its first await without
    // testing them, so a request lacking either must stop here.
    if (type != RewardType::SampleBooster || !SampleBoosterTransform || !HomeTabPosition) return;
    // The start is taken as a screen point: x and y are used and z is dropped.
    RunFlight(Destination::Inventory, type, engine::Vector2{start}, {}).Forget();
}

void RewardItemFlyEffectController::PlayAddItemToDesiredPositionAnimation(RewardType type,
                                                                          engine::Vector3 start,
                                                                          std::function<void()> onComplete) {
    // A request refused here returns without calling onComplete.
    if (type != RewardType::SampleBooster || !SampleBoosterTransform || !SampleBoosterPosition) return;
    RunFlight(Destination::DesiredPosition, type, engine::Vector2{start}, std::move(onComplete)).Forget();
}

void RewardItemFlyEffectController::BeginFlight() {
    // Only the step from 0 to 1 saves the order, since a second flight would read the raised one.
    // With an order of 5 and two overlapping flights, the first saves 5, the second only raises
    // again, the first end takes the count from 2 to 1 and changes nothing, and the last end puts
    // 5 back.
    if (flightsRunning_++ == 0 && ParrentCanvas) savedSortingOrder_ = ParrentCanvas->sortingOrder();
    if (ParrentCanvas) ParrentCanvas->SetSortingOrder(kFlightSortingOrder);
    if (ParrentCanvasGroup) ParrentCanvasGroup->SetAlpha(1);
}

void RewardItemFlyEffectController::EndFlight() {
    // The icon and the canvas are shared, so they stay visible and raised until the last flight
    // ends.
    if (--flightsRunning_ > 0) return;
    // Brings a count below zero back to zero, so that the next BeginFlight saves the order again.
    flightsRunning_ = 0;
    if (SampleBoosterTransform) SampleBoosterTransform->gameObject()->SetActive(false);
    if (ParrentCanvasGroup) ParrentCanvasGroup->SetAlpha(0);
    if (ParrentCanvas) ParrentCanvas->SetSortingOrder(savedSortingOrder_);
}

// The end tasks or onComplete run only when all three tweens complete. A flight cut short calls
// neither, though an inventory flight has already run its start tasks by then.
engine::Task<> RewardItemFlyEffectController::RunFlight(Destination destination, RewardType type,
                                                        engine::Vector2 start,
                                                        std::function<void()> onComplete) {
    // Every tween is linked to this controller (and the icon): a destroyed controller kills them, and
    // the flight ends before its next step.
    const engine::Ref<RewardItemFlyEffectController> self(this);
    engine::RectTransform* icon = SampleBoosterTransform.Get();
    BeginFlight();
    engine::Vector2 landing{0.0f};
    // The inventory landing point is fixed before the pop-up, whereas the desired position is read
    // after it and so reflects where that place stands at that moment.
    if (destination == Destination::Inventory) {
        auto found = targetOverrides_.find(type);
        // An override whose reference is empty counts as no override, and the flight goes to
        // HomeTabPosition.
        engine::RectTransform* place =
            found != targetOverrides_.end() && found->second ? found->second.Get() : HomeTabPosition.Get();
        landing = engine::RectTransformUtility::PivotScreenPosition(*place);
    }
    icon->gameObject()->SetActive(true);
    icon->transform()->SetLocalScale(engine::Vector3{1.0f});
    engine::RectTransformUtility::SetPivotScreenPosition(*icon, start);
    if (destination == Destination::Inventory) InvokeTasks(startTasks_, type);

    engine::Tween popUp =
        engine::TweenTargets::LocalScale(icon->transform(), engine::Vector3{scaleUpFactor}, scaleDuration)
            .SetEase(engine::Ease::OutBack)
            .SetLink(this);
    const bool poppedUp = co_await popUp.AwaitCompletion();
    // Must be the first test after each await: once the controller is gone its members may not be
    // touched, so not even EndFlight can run.
    if (!self) co_return;
    // The local icon is a raw pointer that may dangle after a wait, so the member reference is
    // tested again before the next step uses it.
    if (!poppedUp || !SampleBoosterTransform) {
        EndFlight();
        co_return;
    }
    if (destination == Destination::DesiredPosition) {
        // The handler's check dates from before the pop-up, and the place may have gone during
        // that wait.
        if (!SampleBoosterPosition) {
            EndFlight();
            co_return;
        }
        landing = engine::RectTransformUtility::PivotScreenPosition(*SampleBoosterPosition);
    }

    engine::Tween move = MoveTo(icon, landing, moveDuration).SetEase(engine::Ease::InOutQuad).SetLink(this);
    const bool moved = co_await move.AwaitCompletion();
    if (!self) co_return;
    if (!moved || !SampleBoosterTransform) {
        EndFlight();
        co_return;
    }

    engine::Tween shrink =
        engine::TweenTargets::LocalScale(icon->transform(), engine::Vector3{0.0f}, scaleDownDuration)
            .SetEase(engine::Ease::InBack)
            .SetLink(this);
    const bool shrunk = co_await shrink.AwaitCompletion();
    if (!self) co_return;
    // Runs before the tasks and onComplete, so if this was the last flight they find the icon
    // hidden and the order restored, and a flight they start saves the restored order, not the
    // raised one.
    EndFlight();
    // An interrupted shrink still gives up its share of the canvas but does not count as an
    // arrival.
    if (!shrunk) co_return;
    if (destination == Destination::Inventory) {
        InvokeTasks(endTasks_, type);
    } else if (onComplete) {
        onComplete();
    }
}

}  // namespace game
