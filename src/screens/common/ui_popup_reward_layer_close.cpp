/*
 * Runs the popup's close as a coroutine that can outlive both the show and the popup. CloseLayer
 * takes a snapshot of the data, the anchor and the show version, and RunCloseSequence works from
 * these after each wait. StartClosingFlights sends the rewards off, and PlayDefaultRewardFlight
 * lists each copy it launches in flyingCopies until it lands. The sequence waits for that list to
 * empty before it closes the group, releases the input and runs the actions.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/instantiate.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_full_screen_blocker.h"
#include "ui/notify/notify_hub.h"
#include "ui/notify/notify_key_name.h"

namespace game {

namespace {

// The default flight's look: its seconds, the share of its size it lands with and its lowest canvas order.
constexpr float kRewardPopupDefaultFlightSeconds = 0.7f;
constexpr float kRewardPopupDefaultFlightEndScale = 0.7f;
constexpr int kRewardPopupDefaultFlightSortingOrder = 900;

void LockRewardPopupInput() {
    if (const engine::Ref<UIFullScreenBlocker>& blocker = UIFullScreenBlocker::Instance())
        blocker->Lock(UIPopupRewardLayer::kCloseBlockerKey);
}

void UnlockRewardPopupInput() {
    if (const engine::Ref<UIFullScreenBlocker>& blocker = UIFullScreenBlocker::Instance())
        blocker->Unlock(UIPopupRewardLayer::kCloseBlockerKey);
}

}  // namespace

void UIPopupRewardLayer::CloseLayer() {
    if (state_.isClosing) return;
    // Nothing in the sequence resets this; the next InitData does, so a show can be closed only
    // once.
    state_.isClosing = true;
    // A copy, because InitData may replace the data, or the popup may be destroyed, before the
    // actions run. Without data the close still runs, with default values and no rewards of its
    // own.
    PopupRewardLayerData closing = state_.data ? *state_.data : PopupRewardLayerData{};
    // The anchor is measured now, while the cards are still in place, and not when the claim
    // action needs it.
    RunCloseSequence(std::move(closing), ClosingAnchor(), state_.showVersion).Forget();
}

engine::Vector3 UIPopupRewardLayer::ClosingAnchor() const {
    // The first pet card gives the place; without one the popup's own position stands in.
    if (!state_.petViews.empty() && state_.petViews.front()) {
        if (engine::RectTransform* card = state_.petViews.front()->rectTransform())
            return card->transform()->position();
    }
    return transform()->position();
}

float UIPopupRewardLayer::StartClosingFlights(const PopupRewardLayerData& closing) {
    float wait = DefaultFlightDuration;
    // Iterates over a copy, so the loop stays valid if handling a flight changes shownItems.
    const std::vector<engine::Ref<UIRewardItem>> shown = state_.shownItems;
    for (const engine::Ref<UIRewardItem>& view : shown) {
        if (!view) continue;
        if (view->ThisItemType == RewardType::Frame) {
            if (const engine::Ref<NotifyHub>& hub = NotifyHub::Instance())
                hub->InvokeNotify(NotifyKeyName::Profile, true);
        }
        // The longest flight decides the wait, which is never shorter than the default duration.
        wait = std::max(wait, DispatchRewardFlight(*view));
    }
    // These flights do not lengthen the returned wait; the close covers them by waiting for
    // flyingCopies to empty.
    for (const EquipmentFlight& flight : state_.equipmentFlights)
        PlayDefaultRewardFlight(flight.source.Get(), nullptr, &flight.reward, {}, 0);
    // With a pet claim the pet cards stay: the claim animates the pet.
    if (closing.PetClaimAction.IsEmpty()) {
        for (const PetFlight& flight : state_.petFlights)
            PlayDefaultRewardFlight(flight.source.Get(), nullptr, nullptr, flight.icon,
                                    static_cast<float>(flight.count));
    }
    return wait;
}

engine::Task<void> UIPopupRewardLayer::RunCloseSequence(PopupRewardLayerData closing, engine::Vector3 anchor,
                                                        int showVersion) {
    // The popup can be destroyed during any of the waits below, so self is tested again after them
    // before it is used.
    const engine::Ref<UIPopupRewardLayer> self(this);
    LockRewardPopupInput();
    try {
        const float wait = StartClosingFlights(closing);
        // Realtime, so that a stopped or slowed game clock does not hold the close back.
        co_await engine::Delay(wait, engine::DelayType::Realtime);
        // A destroyed popup counts as landed; otherwise the wait would read its state.
        std::function<bool()> landed = [self] { return !self || self->state_.flyingCopies.empty(); };
        co_await engine::WaitUntil(std::move(landed));
    } catch (...) {
        // The close goes on: a popup that stays open could never close again, and the callers' actions
        // (the claim's notices and completions) would never run.
        engine::LogCaughtFailure("UIPopupRewardLayer: the reward flights of the close");
    }
    if (self) {
        if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) {
            engine::GuardedCall("UIPopupRewardLayer: closing its group",
                                [&layers] { layers->CloseLastLayerGroup(); });
        }
    } else {
        engine::Log::Error("UIPopupRewardLayer: destroyed while closing; its group is left to its owner");
    }
    // Runs for a destroyed popup too, and after a failed group close, because the blocker is
    // shared and would otherwise stay locked under this key.
    engine::GuardedCall("UIPopupRewardLayer: releasing the input blocker", &UnlockRewardPopupInput);
    co_await engine::NextFrame();
    // With a different version the data belongs to a newer show and must stay.
    if (self && self->state_.showVersion == showVersion) self->state_.data.reset();
    // closing lives in the coroutine itself, so both actions remain callable after the reset above
    // or the popup's destruction.
    if (closing.CloseAction) engine::GuardedCall("UIPopupRewardLayer: the close action", closing.CloseAction);
    if (closing.PetClaimAction) {
        engine::GuardedCall("UIPopupRewardLayer: the pet claim action",
                            [&closing, anchor] { closing.PetClaimAction(anchor); });
    }
}

float UIPopupRewardLayer::DispatchRewardFlight(UIRewardItem& view) {
    engine::RectTransform* source = view.rectTransform();
    const engine::Ref<UIRewardItem> flown(&view);
    // The callback is the fallback flight, for when no counter takes this reward type. It captures
    // a Ref to the view and reads it only when called.
    return DispatchRewardFlight(view.ThisItemType, source, [this, source, flown] {
        PlayDefaultRewardFlight(source, flown.Get(), nullptr, {}, 0);
    });
}

void UIPopupRewardLayer::PlayDefaultRewardFlight(engine::RectTransform* source, const UIRewardItem* view,
                                                 const RewardItem* reward, const Sprite& icon, float amount) {
    if (source == nullptr || !defaultRewardTarget || !itemFlyDefault) return;
    UIRewardItem* copy = engine::Instantiate(*itemFlyDefault.Get(), transform());
    if (copy == nullptr) return;
    if (reward != nullptr) {
        // A flight that starts when no data is held uses the type Other.
        copy->SetupData(*reward, state_.data ? state_.data->RewardItemType : RewardItemType::Other);
    } else if (view != nullptr) {
        copy->SetupDataFrom(*view);
    } else {
        copy->SetupDisplayData(icon, amount);
    }
    // The copy flies above the interface and must not catch clicks meant for what lies below it.
    for (engine::Graphic* graphic : copy->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
    engine::Transform* flying = copy->transform();
    flying->SetAsLastSibling();
    flying->SetPosition(source->transform()->position());
    const engine::Vector3 startScale = itemFlyDefault->transform()->localScale();
    flying->SetLocalScale(startScale);
    copy->gameObject()->SetActive(true);
    // Listed before the tween starts, so the close cannot miss a copy still on its way.
    state_.flyingCopies.emplace_back(copy);

    engine::Canvas* copyCanvas = copy->gameObject()->GetComponent<engine::Canvas>();
    if (copyCanvas == nullptr) copyCanvas = copy->gameObject()->AddComponent<engine::Canvas>();
    // Its own sorting lifts the copy above the popup: a popup canvas at order 950 gives 951, one
    // at 100 gives the minimum of 900.
    copyCanvas->SetOverrideSorting(true);
    copyCanvas->SetSortingOrder(
        canvas() != nullptr ? std::max(kRewardPopupDefaultFlightSortingOrder, canvas()->sortingOrder() + 1)
                            : kRewardPopupDefaultFlightSortingOrder);

    // Both ends are read once, so the copy flies a straight line and does not follow a target that
    // moves meanwhile.
    const engine::Vector3 start = flying->position();
    const engine::Vector3 end = defaultRewardTarget->transform()->position();
    const engine::Ref<UIPopupRewardLayer> self(this);
    const engine::Ref<UIRewardItem> flown(copy);
    // Shared by the two callbacks below, which are used after this method has returned.
    auto progress = std::make_shared<float>(0.0f);
    engine::Tweener::To(
        [progress] { return *progress; },
        [progress, flown, start, end, startScale](float value) {
            *progress = value;
            if (!flown) return;
            const float p = std::clamp(value, 0.0f, 1.0f);
            flown->transform()->SetPosition(start + (end - start) * p);
            // The scale shrinks along with the path: halfway it is 0.85 of the start scale, on
            // landing 0.7.
            flown->transform()->SetLocalScale(
                startScale + (startScale * kRewardPopupDefaultFlightEndScale - startScale) * p);
        },
        1.0f, kRewardPopupDefaultFlightSeconds)
        .SetEase(engine::Ease::InOutCubic)
        .SetUpdate(true)
        .SetLink(copy)
        .OnComplete([self, flown] {
            // Taking the copy off the list is what ends the wait in RunCloseSequence.
            if (self) std::erase(self->state_.flyingCopies, flown);
            if (flown) engine::Destroy(flown->gameObject());
        });
}

}  // namespace game
