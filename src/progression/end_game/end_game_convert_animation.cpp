// The conversion animation of a container's collected items, the currency bar overrides that go with it,
// and the rows' flights to their counters. Sections: [conversion] counting, icon spawning, shrinking;
// [icons] one flying icon and the punch of its target; [ending] finishing, cancelling, releasing the bars;
// [flights] rows flying to their counters.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/platform/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "progression/end_game/end_game_collected_items_registry.h"
#include "reward_views/fly/money_fly_animator.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "reward_views/ui_item_template.h"

namespace game {

namespace {

using ConvertAnimation = EndGameCollectedItemsUtility::ConvertAnimation;

// Each burst sends this many icons from each converted row, so two source rows release eight icons
// per burst.
constexpr int kIconsPerSourceBurst = 4;
constexpr float kIconBurstInterval = 0.1f;
constexpr float kMaxIconFlightSeconds = 0.5f;
constexpr float kMaxIconDelaySeconds = 0.08f;
constexpr float kIconSpreadOfSourceSize = 0.3f;
constexpr float kIconEndScale = 0.7f;
constexpr float kPunchStrength = 0.25f;
constexpr float kPunchSeconds = 0.2f;
// Counts half swings over the punch: the sine runs through ten half turns, so the scale swings out
// and back five times in 0.2 s.
constexpr float kPunchVibrato = 10;
constexpr float kShrinkSeconds = 0.25f;

// The last amount sent to each currency bar.
std::map<ResourceTypes, int>& CurrencyDisplayOverrides() {
    // Shared by all containers, since a currency has one remembered amount whichever container
    // sent it. Entries outlive the conversion that made them and go only in
    // ReleaseCurrencyDisplays.
    static std::map<ResourceTypes, int> overrides;
    return overrides;
}

// The container's record while it is still the one of that generation.
ConvertAnimation* ConvertAnimationOfGeneration(const engine::Transform* container, int generation) {
    ConvertAnimation* animation = EndGameCollectedItemsUtility::FindConvertAnimation(container);
    // A finished record of the same generation is still returned, so callers that must stop at the
    // end check Finished as well.
    return animation != nullptr && animation->Generation == generation ? animation : nullptr;
}

void KillConvertTweens(std::vector<engine::Tween>& handles) {
    // The handles are dropped after the kill, so AnyActive sees an empty list and the loops
    // waiting on it end.
    for (engine::Tween& handle : handles) handle.Kill();
    handles.clear();
}

// The reward type whose counters take a currency's flight; None for currencies that do not fly.
RewardType FlightKeyOfCurrency(ResourceTypes currency) {
    switch (currency) {
        case ResourceTypes::Gold:
            return RewardType::Gold;
        case ResourceTypes::Gem:
            return RewardType::Gem;
        case ResourceTypes::Ruby:
            return RewardType::Ruby;
        case ResourceTypes::Diamond:
            return RewardType::Diamond;
        case ResourceTypes::Egg:
            return RewardType::Egg;
        case ResourceTypes::Food:
            return RewardType::Food;
        default:
            return RewardType::None;
    }
}

// A damped swing out and back: 0 at both ends.
float PunchOffsetAt(float t) {
    // At t = 0.05 the sine is at its peak and the offset is 0.25 * 0.95 = 0.2375, so the target
    // shows at about 1.24 times its base scale. The factor 1 - t makes each later swing smaller.
    return kPunchStrength * (1 - t) * std::sin(t * kPunchVibrato * std::numbers::pi_v<float>);
}

}  // namespace

// --- [conversion] ---

EndGameCollectedItemsUtility::ConvertAnimation* EndGameCollectedItemsUtility::FindConvertAnimation(
    const engine::Transform* container) {
    auto& registries = CollectedItemsRegistries();
    const auto found = registries.find(container);
    if (found == registries.end() || !found->second.Animation) return nullptr;
    // Points into the registry, so the pointer is dead once CancelConvertAnimation resets the
    // record. Coroutines look it up again after every wait instead of keeping it.
    return &*found->second.Animation;
}

// Runs in three stages: counting with flying icons, shrinking the emptied rows, then
// FinishConvertAnimation. The record can be finished, cancelled or replaced during either wait, so
// each stage is followed by a fresh lookup before going on.
engine::Task<> EndGameCollectedItemsUtility::PlayConvertAnimationAsync(engine::Transform* container,
                                                                       float duration, bool clearsStageGold) {
    ConvertAnimation* animation = FindConvertAnimation(container);
    if (animation == nullptr || animation->Finished) co_return;
    // The bars start from the balance held now and move by the row's own change. With a balance of
    // 500 and a row going from 120 to 0, the bar counts from 500 to 380; the result is held at 0
    // or above.
    for (ConvertRow& row : animation->Rows) {
        if (!row.ResourceType) continue;
        row.HudFrom = DataManager::GetResourceAmount(*row.ResourceType);
        row.HudTo = clearsStageGold && *row.ResourceType == ResourceTypes::Gold
                        ? 0
                        : std::max(0, row.HudFrom + row.To - row.From);
    }
    // Must follow the loop above and precede any finish: FinishConvertAnimation sends HudTo to the
    // bars only when this is set, and before the loop HudTo holds no computed value.
    animation->CountStarted = true;
    if (duration <= 0) {
        FinishConvertAnimation(container, false);
        co_return;
    }
    // Taken by value, because the callbacks and later stages may run after the container has been
    // given another record.
    const int generation = animation->Generation;
    for (size_t index = 0; index < animation->Rows.size(); ++index) {
        UIItemTemplate* item = animation->Rows[index].Item.Get();
        // A row without an item gets no counting steps, but its bar still receives the end value
        // when the conversion finishes.
        if (item == nullptr) continue;
        // The tween carries only a progress from 0 to 1, which keeps the row's quantity and its
        // currency bar in step. The callback holds the row's index rather than a reference, as the
        // record may be gone by the time it runs.
        engine::Tween count = engine::Tweener::To(
            [] { return 0.0f; },
            [container, generation, index](float progress) {
                if (ConvertAnimation* counted = ConvertAnimationOfGeneration(container, generation))
                    ShowCountProgress(counted->Rows[index], progress);
            },
            1.0f, duration);
        count.SetUpdate(true).SetLink(item);
        animation->CountHandles.push_back(count);
    }

    // The container itself can be destroyed during the waits. This reference is tested before the
    // raw pointer is used again, since finishing reads the container's game object.
    const engine::Ref<engine::Transform> counted(container);
    co_await SpawnIconsWhileCountingAsync(container, generation, duration);
    animation = counted ? ConvertAnimationOfGeneration(container, generation) : nullptr;
    if (animation == nullptr || animation->Finished) co_return;
    co_await ShrinkEmptiedSourcesAsync(container, generation);
    animation = counted ? ConvertAnimationOfGeneration(container, generation) : nullptr;
    // Icons still in the air are left to land by themselves. The call also hides the shrunken rows
    // and restores their scale.
    if (animation != nullptr && !animation->Finished) FinishConvertAnimation(container, false);
}

// Bursts of icons from every converted row to the first result, every 0.1 s while counting runs and late
// enough for the last ones to land before the count ends.
engine::Task<> EndGameCollectedItemsUtility::SpawnIconsWhileCountingAsync(engine::Transform* container,
                                                                          int generation, float duration) {
    ConvertAnimation* animation = ConvertAnimationOfGeneration(container, generation);
    if (animation == nullptr) co_return;
    engine::Ref<engine::Image> target;
    // The first result row with a live item and an icon image becomes both the flight target and
    // the punch target. Its original scale is kept as the value each punch returns to.
    for (const ConvertRow& row : animation->Rows) {
        UIItemTemplate* item = row.Item.Get();
        if (row.IsSource || item == nullptr || item->IconImage() == nullptr) continue;
        target = item->IconImage();
        animation->PunchTarget = item->transform();
        animation->PunchBaseScale = row.OriginalScale;
        break;
    }
    std::vector<engine::Ref<engine::Image>> sources;
    for (const ConvertRow& row : animation->Rows) {
        UIItemTemplate* item = row.Item.Get();
        engine::Image* icon = item != nullptr ? item->IconImage() : nullptr;
        // Without a target no source is accepted, so no icons fly, but the loop below still waits
        // for the counting to end.
        if (!target || !row.IsSource || icon == nullptr) continue;
        // SpawnFlyingIcon parents its icons to the root canvas, so a source outside any canvas is
        // left out here.
        if (icon->gameObject()->GetComponentInParent<engine::Canvas>(true) != nullptr)
            sources.emplace_back(icon);
    }

    const float flyDuration = std::min(duration, kMaxIconFlightSeconds);
    // Leaves room for the flight and the longest random delay. A duration of 1 s gives 1 - 0.5 -
    // 0.08 = 0.42, so bursts fall at 0, 0.1, 0.2, 0.3 and 0.4 s: five bursts, or 20 icons per
    // source. A duration of 0.3 s gives 0 and a single burst.
    const float lastSpawnTime = std::max(0.0f, duration - flyDuration - kMaxIconDelaySeconds);
    const engine::Ref<engine::Transform> spawning(container);
    float elapsed = 0;
    float nextSpawnTime = 0;
    engine::CancellationToken neverCancelled;
    for (;;) {
        // Looked up anew each frame, because a claim may finish the conversion or a refill replace
        // it between two frames.
        animation = spawning ? ConvertAnimationOfGeneration(container, generation) : nullptr;
        if (animation == nullptr || animation->Finished || !AnyActive(animation->CountHandles)) co_return;
        // A loop rather than a single test, so a long frame catches up: if elapsed jumps from 0 to
        // 0.25, the bursts due at 0.1 and 0.2 are both sent in that frame.
        while (!sources.empty() && elapsed >= nextSpawnTime && nextSpawnTime <= lastSpawnTime) {
            for (const engine::Ref<engine::Image>& source : sources) {
                if (!source) continue;
                for (int icon = 0; icon < kIconsPerSourceBurst; ++icon)
                    SpawnFlyingIcon(*animation, container, *source.Get(), target, flyDuration);
            }
            nextSpawnTime += kIconBurstInterval;
        }
        co_await engine::NextFrame(neverCancelled);
        // Unscaled like the count tweens, so bursts and counting stay together when game time is
        // slowed or paused.
        elapsed += engine::Time::unscaledDeltaTime();
    }
}

// Starts one shrink tween per row marked HideAtEnd, then waits until none is active or the record
// is finished, cancelled or replaced. The rows are only scaled here; deactivating them is left to
// FinishConvertAnimation.
engine::Task<> EndGameCollectedItemsUtility::ShrinkEmptiedSourcesAsync(engine::Transform* container,
                                                                       int generation) {
    ConvertAnimation* animation = ConvertAnimationOfGeneration(container, generation);
    if (animation == nullptr) co_return;
    for (const ConvertRow& row : animation->Rows) {
        UIItemTemplate* item = row.Item.Get();
        if (!row.HideAtEnd || item == nullptr) continue;
        // The callback holds its own reference and a copy of the scale, so it needs neither the
        // row nor the record.
        const engine::Ref<UIItemTemplate> shrinking(item);
        const engine::Vector3 originalScale = row.OriginalScale;
        engine::Tween shrink =
            engine::Tweener::To([] { return 1.0f; },
                                [shrinking, originalScale](float value) {
                                    if (shrinking)
                                        shrinking->transform()->SetLocalScale(originalScale * value);
                                },
                                0.0f, kShrinkSeconds);
        // InBack first runs slightly backwards, so the row swells a little above its original
        // scale before it shrinks to nothing.
        shrink.SetEase(engine::Ease::InBack).SetUpdate(true).SetLink(item);
        animation->HideHandles.push_back(shrink);
    }
    // With no row to hide there is nothing to wait for, and the caller can finish in the same
    // step.
    if (animation->HideHandles.empty()) co_return;
    const engine::Ref<engine::Transform> shrunk(container);
    engine::CancellationToken neverCancelled;
    for (;;) {
        animation = shrunk ? ConvertAnimationOfGeneration(container, generation) : nullptr;
        if (animation == nullptr || animation->Finished || !AnyActive(animation->HideHandles)) co_return;
        co_await engine::NextFrame(neverCancelled);
    }
}

void EndGameCollectedItemsUtility::ShowCountProgress(ConvertRow& row, float progress) {
    // Keeps both amounts between their start and end values even if the tween passes a progress
    // outside 0 to 1.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // A row from 120 to 0 shows 90 at a progress of 0.25. A missing item skips only this part; the
    // bar below still moves.
    if (UIItemTemplate* item = row.Item.Get())
        item->SetQuantity(
            RoundCollectedValue(static_cast<float>(row.From) + p * static_cast<float>(row.To - row.From)));
    if (row.ResourceType)
        ShowCurrencyDisplay(*row.ResourceType,
                            RoundCollectedValue(static_cast<float>(row.HudFrom) +
                                                p * static_cast<float>(row.HudTo - row.HudFrom)));
}

// One override per amount: a step that rounds to the amount already shown sends nothing.
void EndGameCollectedItemsUtility::ShowCurrencyDisplay(ResourceTypes resourceType, int amount) {
    auto& overrides = CurrencyDisplayOverrides();
    const auto sent = overrides.find(resourceType);
    if (sent != overrides.end() && sent->second == amount) return;
    // Besides suppressing repeats, the entry tells ReleaseCurrencyDisplays which bars have to be
    // given back.
    overrides[resourceType] = amount;
    EventManager::EmitData(EventName::CurrencyDisplayOverride,
                           CurrencyDisplayEvent::Show(resourceType, amount));
}

bool EndGameCollectedItemsUtility::AnyActive(const std::vector<engine::Tween>& handles) {
    // False for an empty list, which is how a loop notices that its tweens were killed and
    // cleared.
    return std::any_of(handles.begin(), handles.end(),
                       [](const engine::Tween& handle) { return handle.IsActive(); });
}

// --- [icons] ---

void EndGameCollectedItemsUtility::SpawnFlyingIcon(ConvertAnimation& animation, engine::Transform* container,
                                                   engine::Image& source,
                                                   const engine::Ref<engine::Image>& target,
                                                   float flyDuration) {
    // Clones the source's object under the root canvas, scatters its start around the source and
    // tweens it to the target. The clone is recorded in FlyingIcons and its tween in
    // FlightHandles, so that DestroyFlyingIcons can remove both.
    const engine::Canvas* canvas = source.gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (canvas == nullptr) return;
    const engine::Canvas* rootCanvas = canvas->rootCanvas() != nullptr ? canvas->rootCanvas() : canvas;
    engine::Transform* canvasRoot = rootCanvas->transform();
    // The lower bound keeps the division below from dividing by zero when the canvas is scaled to
    // nothing.
    const float canvasScale = std::max(canvasRoot->lossyScale().x, 0.0001f);
    // Turns the source's world scale into a scale local to the canvas, so the copy starts as large
    // as the source looks. A source at 1.5 under a canvas at 0.5 gives 3, and the flight ends at
    // 2.1.
    const float scale = source.transform()->lossyScale().x / canvasScale;
    const engine::Vector3 startScale{scale, scale, scale};
    const engine::Vector3 endScale = startScale * kIconEndScale;
    const auto* sourceRect = source.gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = sourceRect != nullptr ? sourceRect->rect().size() : engine::Vector2{0, 0};
    // The offset is in the source's local space, up to 30% of its width and height each way: a 100
    // wide icon spreads from -30 to 30. Without a rect the size is 0 and all its icons start at
    // the same point.
    const engine::Vector3 offset{
        engine::Random::Range(-kIconSpreadOfSourceSize, kIconSpreadOfSourceSize) * size.x,
        engine::Random::Range(-kIconSpreadOfSourceSize, kIconSpreadOfSourceSize) * size.y, 0};
    const engine::Vector3 start = source.transform()->TransformPoint(offset);
    const float delay = engine::Random::Range(0.0f, kMaxIconDelaySeconds);

    engine::GameObject* icon = engine::Instantiate(*source.gameObject(), canvasRoot, false);
    icon->SetName("FlyingIcon");
    icon->transform()->SetAsLastSibling();
    // A copy in flight must not catch clicks meant for the screen beneath it.
    if (auto* image = icon->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* rect = icon->GetComponent<engine::RectTransform>()) {
        // With both anchors at one point the size delta is the actual size. With stretched anchors
        // it would be added to the size of the canvas.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
    icon->transform()->SetPosition(start);
    icon->transform()->SetLocalScale(startScale);
    // Stays hidden during its random delay; the first tween step shows it.
    if (delay > 0) icon->SetActive(false);
    animation.FlyingIcons.emplace_back(icon);

    const engine::Ref<engine::GameObject> flying(icon);
    const int generation = animation.Generation;
    engine::Tween flight =
        engine::Tweener::To([] { return 0.0f; },
                            [flying, target, start, startScale, endScale](float progress) {
                                if (!flying) return;
                                flying->SetActive(true);
                                const float p = std::clamp(progress, 0.0f, 1.0f);
                                // The target's position is read at every step, so the flight
                                // follows it when the layout moves. If the target is gone, the end
                                // equals the start and the icon stays at its starting point.
                                const engine::Vector3 end = target ? target->transform()->position() : start;
                                flying->transform()->SetPosition(start + (end - start) * p);
                                flying->transform()->SetLocalScale(startScale + (endScale - startScale) * p);
                            },
                            1.0f, flyDuration);
    flight.SetEase(engine::Ease::InOutCubic).SetUpdate(true).SetDelay(delay).SetLink(icon);
    // The icon leaves the list before it is destroyed. The generation check keeps a late landing
    // from touching the record or punching the target of a later conversion, while the icon itself
    // is destroyed either way.
    flight.OnComplete([container, generation, flying] {
        if (ConvertAnimation* landed = ConvertAnimationOfGeneration(container, generation))
            std::erase_if(landed->FlyingIcons, [&](const engine::Ref<engine::GameObject>& alive) {
                return alive.Get() == flying.Get();
            });
        if (flying) engine::Destroy(flying.Get());
        PunchTarget(container, generation);
    });
    animation.FlightHandles.push_back(flight);
}

// Does not test Finished, so icons left in the air by a normal finish still punch the target as
// they land.
void EndGameCollectedItemsUtility::PunchTarget(engine::Transform* container, int generation) {
    ConvertAnimation* animation = ConvertAnimationOfGeneration(container, generation);
    if (animation == nullptr || !animation->PunchTarget) return;
    // Landings can come faster than a punch lasts. Stopping the running punch and restoring the
    // base scale first keeps two tweens from writing the same scale.
    ResetPunchTarget(*animation);
    const engine::Ref<engine::Transform> target = animation->PunchTarget;
    const engine::Vector3 baseScale = animation->PunchBaseScale;
    animation->PunchHandle =
        engine::Tweener::To([] { return 0.0f; },
                            [target, baseScale](float t) {
                                if (target) target->SetLocalScale(baseScale * (1 + PunchOffsetAt(t)));
                            },
                            1.0f, kPunchSeconds);
    animation->PunchHandle.SetUpdate(true).SetLink(target.Get()).OnComplete([target, baseScale] {
        if (target) target->SetLocalScale(baseScale);
    });
}

void EndGameCollectedItemsUtility::ResetPunchTarget(ConvertAnimation& animation) {
    // The tween is killed before the scale is written; otherwise its next step would overwrite the
    // restored value.
    animation.PunchHandle.Kill();
    animation.PunchHandle = {};
    if (engine::Transform* target = animation.PunchTarget.Get())
        target->SetLocalScale(animation.PunchBaseScale);
}

void EndGameCollectedItemsUtility::DestroyFlyingIcons(ConvertAnimation& animation) {
    // Flights are stopped before their icons are destroyed, so no step or landing is left to run
    // on them.
    KillConvertTweens(animation.FlightHandles);
    for (const engine::Ref<engine::GameObject>& icon : animation.FlyingIcons)
        if (icon) engine::Destroy(icon.Get());
    animation.FlyingIcons.clear();
}

// --- [ending] ---

void EndGameCollectedItemsUtility::FinishConvertAnimation(engine::Transform* container,
                                                          bool removeFlyingIcons) {
    ConvertAnimation* animation = FindConvertAnimation(container);
    if (animation == nullptr || animation->Finished) return;
    // Set before anything else, which makes a second call return at once and stops the waiting
    // loops at their next check. The record itself stays registered.
    animation->Finished = true;
    // The tweens must be gone before the end values are written below, or a later step would put
    // back an intermediate amount or scale.
    KillConvertTweens(animation->CountHandles);
    KillConvertTweens(animation->HideHandles);
    if (removeFlyingIcons) {
        DestroyFlyingIcons(*animation);
        ResetPunchTarget(*animation);
    }
    for (const ConvertRow& row : animation->Rows) {
        // If counting never started, HudTo was never computed, so the bar is left alone.
        if (row.ResourceType && animation->CountStarted) ShowCurrencyDisplay(*row.ResourceType, row.HudTo);
        UIItemTemplate* item = row.Item.Get();
        if (item == nullptr) continue;
        item->SetQuantity(row.To);
        if (!row.HideAtEnd) continue;
        item->gameObject()->SetActive(false);
        // The shrink may have left the scale at or near 0. It is restored while the row is hidden,
        // so the row has its full size if it is shown again.
        item->transform()->SetLocalScale(row.OriginalScale);
    }
    // Hiding rows changes the layout, so it is rebuilt now rather than left with gaps.
    if (auto* rect = container->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Unlike finishing, this removes the record and leaves quantities, row visibility and bar amounts
// as they stand. Scales are restored, since a half shrunken or punched row would otherwise keep
// its size.
void EndGameCollectedItemsUtility::CancelConvertAnimation(const engine::Transform* container) {
    auto& registries = CollectedItemsRegistries();
    const auto found = registries.find(container);
    if (found == registries.end() || !found->second.Animation) return;
    ConvertAnimation& animation = *found->second.Animation;
    animation.Finished = true;
    KillConvertTweens(animation.CountHandles);
    KillConvertTweens(animation.HideHandles);
    DestroyFlyingIcons(animation);
    ResetPunchTarget(animation);
    for (const ConvertRow& row : animation.Rows)
        if (UIItemTemplate* item = row.Item.Get()) item->transform()->SetLocalScale(row.OriginalScale);
    // Has to come last: it destroys the record that the reference above points to.
    found->second.Animation.reset();
}

void EndGameCollectedItemsUtility::ReleaseCurrencyDisplays() {
    // Cancelling first stops the counts from sending a new override after the release. It resets
    // records without removing registry entries, so the iteration stays valid.
    for (auto& [container, registry] : CollectedItemsRegistries()) CancelConvertAnimation(container);
    // The map is emptied before the events go out, so an override sent by a listener meanwhile is
    // recorded in the emptied map and not lost. The explicit clear is needed because a moved-from
    // map has unspecified contents.
    std::map<ResourceTypes, int> released = std::move(CurrencyDisplayOverrides());
    CurrencyDisplayOverrides().clear();
    for (const auto& [resourceType, amount] : released)
        EventManager::EmitData(EventName::CurrencyDisplayOverride,
                               CurrencyDisplayEvent::Release(resourceType));
}

// --- [flights] ---

void EndGameCollectedItemsUtility::PlayDisplayedRewardFlyAnimation(const engine::Transform* container,
                                                                   ResourceTypes currency) {
    for (const engine::Ref<UIItemTemplate>& source : GetResourceSources(container, currency))
        PlayRewardFlyAnimation(currency, source.Get());
}

void EndGameCollectedItemsUtility::PlayRunModeRewardFlyAnimations(const engine::Transform* container) {
    const auto found = CollectedItemsRegistries().find(container);
    if (found == CollectedItemsRegistries().end()) return;
    // Works on a copy, so the iteration does not depend on the registry staying unchanged while
    // flights start.
    const auto sources = found->second.DisplayedRewardSources;
    for (const auto& [rewardType, item] : sources) PlayRewardFlyAnimation(rewardType, item.Get());
}

void EndGameCollectedItemsUtility::PlayRewardFlyAnimation(ResourceTypes currency, UIItemTemplate* item) {
    // Currencies that do not fly map to None, which the other overload ignores.
    PlayRewardFlyAnimation(FlightKeyOfCurrency(currency), item);
}

// Gold goes through the in-game money animator when it takes the row; every other flight, and gold it
// refuses, is bound on the channel of its reward type, where a key nobody listens to does nothing.
void EndGameCollectedItemsUtility::PlayRewardFlyAnimation(game::RewardType rewardType, UIItemTemplate* item) {
    // Rows whose item no longer exists are skipped here, so the callers pass their references on
    // unchecked.
    if (rewardType == game::RewardType::None || item == nullptr) return;
    auto* rect = item->gameObject()->GetComponent<engine::RectTransform>();
    if (rewardType == game::RewardType::Gold)
        if (MoneyFlyAnimator* money = MoneyFlyAnimator::ActiveInGameAnimator();
            money && money->PlayAnimFrom(rect))
            return;
    // The channel key is the numeric value of the reward type, so a counter has to listen under
    // that same number.
    RewardFlightChannel::Instance().Bind(static_cast<int32_t>(rewardType), rect);
}

}  // namespace game
