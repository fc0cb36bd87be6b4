/*
 * Flies a burst of pooled gem icons from a start rectangle to the landing point and runs the
 * waiting callbacks once the icons are down. Requests come through RewardFlightChannel under two
 * keys: FlyKey, which Play uses, and the gem reward's key, which is heeded only while the scope is
 * on. Both handlers lead to PlayAnim, which counts the whole burst into raise_; each landing
 * counts one out, and the last restores the canvas and flushes the callbacks. The scope flag and
 * the active animator are static, so they are shared by every instance.
 */
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"

#include <algorithm>
#include <utility>

#include "core/reward_type.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "reward_views/fly/fly_item_flight.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

// The scope flag is static and would outlive the scene's objects, so a static reset switches it
// off too.
const engine::StaticResetRegistration kGrowthFundGemFlyReset{
    "GrowthFundGemFlyAnimator", [] { GrowthFundGemFlyAnimator::EndGemFlyScope(); }};

// Awake and OnDestroy both build the handler here, from the same method and object, so Remove
// names what Append added.
RewardFlightChannel::Callback OwnFlightHandler(GrowthFundGemFlyAnimator* animator) {
    return RewardFlightChannel::Callback::Bind<&GrowthFundGemFlyAnimator::OnFlyRequested>(animator);
}

RewardFlightChannel::Callback RewardGemFlightHandler(GrowthFundGemFlyAnimator* animator) {
    return RewardFlightChannel::Callback::Bind<&GrowthFundGemFlyAnimator::OnRewardGemFlyRequested>(animator);
}

}  // namespace

// Copies the settings alone. The pool, the raise count and the waiting callbacks stay with the
// source, so a copy starts with nothing in flight.
GrowthFundGemFlyAnimator::GrowthFundGemFlyAnimator(const GrowthFundGemFlyAnimator& other)
    : engine::Behaviour(other),
      flyIconTemplate(other.flyIconTemplate),
      endRectTransform(other.endRectTransform),
      canvasParent(other.canvasParent),
      flyCount(other.flyCount),
      flyDuration(other.flyDuration),
      randomDelay(other.randomDelay),
      scaleStart(other.scaleStart),
      scaleEnd(other.scaleEnd) {}

bool GrowthFundGemFlyAnimator::CanPlay() {
    return activeAnimator_ && activeAnimator_->isActiveAndEnabled() && activeAnimator_->flyIconTemplate;
}

bool GrowthFundGemFlyAnimator::BeginGemFlyScope() {
    const bool canPlay = CanPlay();
    // A refusal leaves the flag as it was; it does not switch off a scope already on.
    if (canPlay) gemFlyScope_ = true;
    return canPlay;
}

void GrowthFundGemFlyAnimator::Play(engine::RectTransform* start, std::function<void()> landed) {
    if (!engine::IsAlive(start) || !CanPlay()) {
        if (landed) landed();
        return;
    }
    // Queued before the request goes out, so that a PlayAnim that gives up at once already finds
    // it to run.
    if (landed) activeAnimator_->landedCallbacks_.push_back(std::move(landed));
    RewardFlightChannel::Instance().Bind(FlyKey, start);
}

void GrowthFundGemFlyAnimator::Awake() {
    // The latest animator to wake takes over as the active one.
    activeAnimator_ = this;
    if (!endRectTransform) endRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (!canvasParent) canvasParent = gameObject()->GetComponentInParent<engine::Canvas>(true);
    RewardFlightChannel::Instance().Append(FlyKey, OwnFlightHandler(this));
    RewardFlightChannel::Instance().Append(static_cast<int32_t>(RewardType::Gem),
                                           RewardGemFlightHandler(this));
}

void GrowthFundGemFlyAnimator::OnDestroy() {
    // Cleared only by its current holder: if a newer animator woke before this one is destroyed,
    // the newer one stays active.
    if (activeAnimator_.Raw() == this) activeAnimator_ = {};
    RewardFlightChannel::Instance().Remove(FlyKey, OwnFlightHandler(this));
    RewardFlightChannel::Instance().Remove(static_cast<int32_t>(RewardType::Gem),
                                           RewardGemFlightHandler(this));
    EndGemFlyScope();
    // Callbacks still waiting run now; they would otherwise be lost with the object and their
    // callers would never hear back.
    FlushLanded();
}

void GrowthFundGemFlyAnimator::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    flyIconTemplate.Remap(clones);
    endRectTransform.Remap(clones);
    canvasParent.Remap(clones);
}

void GrowthFundGemFlyAnimator::OnFlyRequested(int32_t /*key*/, engine::RectTransform* start) {
    PlayAnim(start);
}

void GrowthFundGemFlyAnimator::OnRewardGemFlyRequested(int32_t /*key*/, engine::RectTransform* start) {
    if (!IsGemFlyScopeActive() || !engine::IsAlive(start)) return;
    // The longest an icon of a burst can take: with the defaults 0.8 + 0.15 = 0.95.
    PopupRewardLayerBase::NotifyRewardFlightStarted(start, flyDuration + randomDelay);
    PlayAnim(start);
}

void GrowthFundGemFlyAnimator::PlayAnim(engine::RectTransform* start) {
    if (!engine::IsAlive(start) || !flyIconTemplate || !endRectTransform) {
        FlushLanded();
        return;
    }
    if (!iconPool_)
        iconPool_ = std::make_unique<MonoPool<engine::RectTransform>>(flyIconTemplate.Get(), transform());
    iconPool_->BeginSetup();
    const bool burst = flyCount >= 2;
    const int icons = burst ? flyCount : 1;
    // The whole burst is counted before the first icon starts, so an icon that lands early cannot
    // end it. A flyCount of 5 counts 5; 1, 0 or a negative value counts 1.
    raise_.Launch(canvasParent.Get(), icons);
    const engine::Vector3 from = start->transform()->position();
    const engine::Vector3 fallbackEnd = endRectTransform->transform()->position();
    const engine::Ref<engine::RectTransform> landing(endRectTransform.Get());
    FlyItemPath path;
    path.scaleStart = scaleStart;
    path.scaleEnd = scaleEnd;
    path.duration = flyDuration;
    for (int i = 0; i < icons; ++i) {
        engine::RectTransform* icon = iconPool_->Get(true);
        if (icon == nullptr) {
            // This icon was counted in Launch, so it must be counted out as well; otherwise the
            // canvas would stay raised and the callbacks would keep waiting.
            Land();
            continue;
        }
        // A negative randomDelay is taken as 0, which keeps the upper bound from falling below the
        // lower one.
        path.delay = burst ? engine::Random::Range(0.0f, std::max(randomDelay, 0.0f)) : 0.0f;
        const engine::Ref<engine::RectTransform> flying(icon);
        StartTrackingItemFlight(icon, from, landing, fallbackEnd, path, this,
                                [this, flying] { OnIconLanded(flying.Get()); });
    }
    iconPool_->EndSetup();
}

void GrowthFundGemFlyAnimator::OnIconLanded(engine::RectTransform* icon) {
    if (engine::IsAlive(icon)) icon->gameObject()->SetActive(false);
    Land();
}

void GrowthFundGemFlyAnimator::Land() {
    // Goes on only for the last icon: with two bursts of 5 overlapping, the tenth landing restores
    // the canvas.
    if (!raise_.Land()) return;
    raise_.RestoreNow(canvasParent.Get());
    FlushLanded();
}

void GrowthFundGemFlyAnimator::FlushLanded() {
    // Moved out first, so a callback that calls Play adds to the member list and not to the one
    // being walked. The clear makes the moved-from vector certain to be empty.
    std::vector<std::function<void()>> landed = std::move(landedCallbacks_);
    landedCallbacks_.clear();
    for (std::function<void()>& action : landed) {
        if (action) action();
    }
}

}  // namespace game
