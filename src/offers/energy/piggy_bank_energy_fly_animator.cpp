/*
 * Sends a burst of pooled icons from a start rectangle to a landing rectangle and keeps the canvas
 * raised while they are in the air. Play only posts a request on FlyKey; the handler appended in
 * Awake carries it to PlayAnim, so the animator must be awake before a request can reach it.
 * PlayAnim announces the icon count to raise_ first, and OnIconLanded then has to run once per
 * icon, because the last landing is what restores the canvas.
 */
#include "offers/energy/piggy_bank_energy_fly_animator.h"

#include <algorithm>
#include <optional>

#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "reward_views/fly/fly_item_flight.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layouts/collapsible_scroll_view.h"

namespace game {

namespace {

// Awake and OnDestroy both build their handler here, so Remove names the same method and object
// that Append registered.
RewardFlightChannel::Callback FlightHandler(PiggyBankEnergyFlyAnimator* animator) {
    return RewardFlightChannel::Callback::Bind<&PiggyBankEnergyFlyAnimator::OnFlyRequested>(animator);
}

}  // namespace

// Copies the configured fields only. The pool, the raise state and the parent references start
// empty, so a copy shares no flight with its source and finds its parents in its own Awake.
PiggyBankEnergyFlyAnimator::PiggyBankEnergyFlyAnimator(const PiggyBankEnergyFlyAnimator& other)
    : engine::Behaviour(other),
      flyIconTemplate(other.flyIconTemplate),
      endRectTransform(other.endRectTransform),
      canvasParent(other.canvasParent),
      flyCount(other.flyCount),
      flyDuration(other.flyDuration),
      randomDelay(other.randomDelay),
      scaleStart(other.scaleStart),
      scaleEnd(other.scaleEnd) {}

bool PiggyBankEnergyFlyAnimator::CanPlay() {
    return activeAnimator_ && activeAnimator_->isActiveAndEnabled() && activeAnimator_->flyIconTemplate &&
           PiggyBankEnergyService::IsUnlocked() && PiggyBankEnergyService::Collection() != nullptr &&
           !PiggyBankEnergyService::IsFullProgress();
}

void PiggyBankEnergyFlyAnimator::Play(engine::RectTransform* start) {
    if (!engine::IsAlive(start) || !CanPlay()) return;
    RewardFlightChannel::Instance().Bind(FlyKey, start);
}

void PiggyBankEnergyFlyAnimator::Awake() {
    activeAnimator_ = this;
    if (!endRectTransform) endRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (!canvasParent) canvasParent = gameObject()->GetComponentInParent<engine::Canvas>(true);
    parentScroll_ = gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    parentCollapsible_ = gameObject()->GetComponentInParent<CollapsibleScrollView>(true);
    RewardFlightChannel::Instance().Append(FlyKey, FlightHandler(this));
}

void PiggyBankEnergyFlyAnimator::OnDestroy() {
    // A later animator may have taken the slot in its Awake, so it is cleared only while it still
    // holds this one.
    if (activeAnimator_.Raw() == this) activeAnimator_ = {};
    RewardFlightChannel::Instance().Remove(FlyKey, FlightHandler(this));
}

void PiggyBankEnergyFlyAnimator::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    flyIconTemplate.Remap(clones);
    endRectTransform.Remap(clones);
    canvasParent.Remap(clones);
}

void PiggyBankEnergyFlyAnimator::OnFlyRequested(int32_t /*key*/, engine::RectTransform* start) {
    PlayAnim(start);
}

void PiggyBankEnergyFlyAnimator::PlayAnim(engine::RectTransform* start) {
    if (!engine::IsAlive(start) || !flyIconTemplate || !endRectTransform) return;
    if (!iconPool_)
        iconPool_ = std::make_unique<MonoPool<engine::RectTransform>>(flyIconTemplate.Get(), transform());
    iconPool_->BeginSetup();
    const int icons = std::max(1, flyCount);
    raise_.Launch(canvasParent.Get(), icons);
    const engine::Vector3 from = start->transform()->position();
    const engine::Ref<engine::RectTransform> target(ResolveTarget());
    const engine::Vector3 fallbackEnd = target ? target->transform()->position() : from;
    FlyItemPath path;
    path.scaleStart = scaleStart;
    path.scaleEnd = scaleEnd;
    path.duration = flyDuration;
    for (int i = 0; i < icons; ++i) {
        engine::RectTransform* icon = iconPool_->Get(true);
        if (icon == nullptr) {
            // A missing icon counts as landed at once; otherwise the count would never run out and
            // the canvas would stay raised.
            OnIconLanded(nullptr);
            continue;
        }
        // A lone icon leaves without delay, in step with TotalFlyDuration: with 3 icons, 0.8 s of
        // flight and a bound of 0.15 s, the last lands within 0.95 s.
        path.delay = flyCount >= 2 ? engine::Random::Range(0.0f, std::max(randomDelay, 0.0f)) : 0.0f;
        const engine::Ref<engine::RectTransform> flying(icon);
        StartTrackingItemFlight(icon, from, target, fallbackEnd, path, this,
                                [this, flying] { OnIconLanded(flying.Get()); });
    }
    iconPool_->EndSetup();
}

engine::RectTransform* PiggyBankEnergyFlyAnimator::ResolveTarget() const {
    // The toggle stands in only while it is active in the hierarchy; otherwise the icons head for
    // the landing point even when it is out of view.
    if (!IsEndVisible() && parentCollapsible_) {
        engine::RectTransform* toggle = parentCollapsible_->ToggleRect();
        if (engine::IsAlive(toggle) && toggle->gameObject()->activeInHierarchy()) return toggle;
    }
    return endRectTransform.Get();
}

bool PiggyBankEnergyFlyAnimator::IsEndVisible() const {
    if (!parentScroll_ || !endRectTransform) return true;
    const engine::RectTransform* viewport = parentScroll_->viewport();
    if (viewport == nullptr) return true;
    // The centre goes through screen space because the two rectangles have different local spaces.
    // A point that cannot be converted back counts as out of view.
    const engine::Vector2 centre = endRectTransform->LocalPointToScreen(endRectTransform->rect().center());
    const std::optional<engine::Vector2> inViewport = viewport->ScreenPointToLocal(centre);
    return inViewport && viewport->rect().Contains(*inViewport);
}

void PiggyBankEnergyFlyAnimator::OnIconLanded(engine::RectTransform* icon) {
    // The icon may be null or already destroyed, yet its landing below still counts.
    if (engine::IsAlive(icon)) icon->gameObject()->SetActive(false);
    if (!raise_.Land()) return;
    raise_.RestoreNow(canvasParent.Get());
}

}  // namespace game
