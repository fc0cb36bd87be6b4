/*
 * Flies pooled copies of a bar's icon from a source to the bar, with the bar's canvas raised
 * meanwhile. TryGetElements must succeed first, as it finds the canvas and target that Launch
 * needs. An icon's active flag doubles as its pool state: inactive means free, active means
 * flying.
 */
#include "screens/common/currency_bars/currency_bar_flights.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "reward_views/fly/fly_item_flight.h"
#include "ui/layers/layer_base.h"

namespace game {

bool CurrencyBarFlights::TryGetElements(LayerBase& bar, engine::RectTransform* target) {
    if (!barCanvas_) barCanvas_ = bar.canvas();
    // The first target found is kept, and a different one passed later is ignored while the link
    // holds.
    if (!flyTarget_) flyTarget_ = target;
    if (!barCanvas_ || !flyTarget_) return false;
    return !pool_.empty() || Create(bar, flyTarget_.Get()) != nullptr;
}

engine::RectTransform* CurrencyBarFlights::GetAvailable() const {
    for (const engine::Ref<engine::RectTransform>& fly : pool_) {
        if (fly && !fly->gameObject()->activeSelf()) return fly.Get();
    }
    return nullptr;
}

engine::RectTransform* CurrencyBarFlights::Create(LayerBase& bar, const engine::RectTransform* target) {
    const engine::Image* targetImage =
        engine::IsAlive(target) ? target->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (targetImage == nullptr || targetImage->sprite().empty()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create(iconName_);
    // Kept inactive until Launch, which makes the new icon count as free in the pool.
    object->SetActive(false);
    object->SetParent(bar.gameObject(), false);
    auto* fly = object->AddComponent<engine::RectTransform>();
    fly->SetSizeDelta(target->rect().size());
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(targetImage->sprite());
    // An icon passing over buttons must not catch their clicks.
    image->SetRaycastTarget(false);
    pool_.emplace_back(fly);
    return fly;
}

int CurrencyBarFlights::flyingCount() const {
    int flying = 0;
    for (const engine::Ref<engine::RectTransform>& fly : pool_) {
        if (fly && fly->gameObject()->activeSelf()) ++flying;
    }
    return flying;
}

bool CurrencyBarFlights::TargetShown() const {
    return flyTarget_ && flyTarget_->gameObject()->activeInHierarchy();
}

// Taking does not reserve: until Launch activates the icon, another call returns the same one.
engine::RectTransform* CurrencyBarFlights::TakeIcon(LayerBase& bar) {
    engine::RectTransform* icon = GetAvailable();
    return icon != nullptr ? icon : Create(bar, flyTarget_.Get());
}

void CurrencyBarFlights::Launch(LayerBase& bar, engine::RectTransform* icon,
                                const engine::RectTransform& source, std::function<void()> onLanded) {
    if (!barCanvas_ || !flyTarget_ || !engine::IsAlive(icon)) return;
    raise_->Launch(barCanvas_.Get(), 1);
    icon->gameObject()->SetActive(true);
    const FlyItemPath path{
        .from = engine::RectTransformUtility::PivotScreenPosition(source),
        .to = engine::RectTransformUtility::PivotScreenPosition(*flyTarget_),
        .scaleStart = kFlightStartScale,
        .scaleEnd = kFlightEndScale,
        .duration = kFlightSeconds,
    };
    // Ended flights are removed before each new one is added, which keeps the list from growing
    // with every launch.
    std::erase_if(flights_, [](const engine::Tween& flight) { return !flight.IsActive(); });
    flights_.push_back(StartItemFlight(icon, path, &bar, [this, &bar, landed = std::move(onLanded)] {
        if (landed) landed();
        // The sorting order is restored only when Land reports true, and then after a delay.
        if (raise_->Land()) RestoreSortingLater(bar);
    }));
}

void CurrencyBarFlights::RestoreSortingLater(LayerBase& bar) {
    CanvasOrderRaise::RestoreDelayed(raise_, bar, barCanvas_, kRestoreSortingDelaySeconds);
}

void CurrencyBarFlights::Stop() {
    // The list is emptied before the tweens are killed, so flights_ is not being walked if a kill
    // calls back into this object.
    std::vector<engine::Tween> flights = std::move(flights_);
    flights_.clear();
    for (engine::Tween& flight : flights) flight.Kill();
    for (const engine::Ref<engine::RectTransform>& fly : pool_) {
        if (fly) fly->gameObject()->SetActive(false);
    }
    raise_->RestoreNow(barCanvas_.Get());
}

// Drops references only; killing flights and hiding icons is Stop's work. A new raise object
// replaces the shared one, so its state starts afresh.
void CurrencyBarFlights::Forget() {
    barCanvas_ = {};
    flyTarget_ = {};
    pool_.clear();
    flights_.clear();
    raise_ = std::make_shared<CanvasOrderRaise>();
}

}  // namespace game
