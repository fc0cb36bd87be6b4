/*
 * Keeps a currency figure in step with the saved balance and the current run's takings. A balance
 * event schedules a count, which Update advances frame by frame, while a change of the collected
 * rewards writes the figure at once. Both paths read GetDisplayedBalance, so they settle on the
 * same number.
 */
#include "screens/common/currency_bars/collected_currency_bar_layer.h"

#include <cmath>

#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/text/number_format.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "ui/layers/layer_manager.h"

namespace game {

// Only the event's address is kept, so the event must outlive the bar.
CollectedCurrencyBarLayer::CollectedCurrencyBarLayer(LayerType layerType, ResourceTypes resource,
                                                     GameEventBus::Event& balanceChanged,
                                                     std::vector<LayerType> runLayerTypes)
    : LayerBase(layerType),
      resource_(resource),
      balanceChanged_(&balanceChanged),
      runLayerTypes_(std::move(runLayerTypes)) {}

void CollectedCurrencyBarLayer::InitData() {
    LayerBase::InitData();
    UpdateText();
}

void CollectedCurrencyBarLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    UpdateText();
}

void CollectedCurrencyBarLayer::Awake() {
    *balanceChanged_ += engine::Action::Bind<&CollectedCurrencyBarLayer::AnimateText>(this);
    GameEventManager::OnCombatStats_CollectedRewardsChanged +=
        engine::Action::Bind<&CollectedCurrencyBarLayer::UpdateText>(this);
}

// The events stay subscribed while the bar is disabled, and the figure is rewritten here to catch
// up with whatever changed meanwhile.
void CollectedCurrencyBarLayer::OnEnable() {
    UpdateText();
}

void CollectedCurrencyBarLayer::OnDisable() {
    count_.Cancel();
}

void CollectedCurrencyBarLayer::OnDestroy() {
    *balanceChanged_ -= engine::Action::Bind<&CollectedCurrencyBarLayer::AnimateText>(this);
    GameEventManager::OnCombatStats_CollectedRewardsChanged -=
        engine::Action::Bind<&CollectedCurrencyBarLayer::UpdateText>(this);
}

void CollectedCurrencyBarLayer::Update() {
    if (!count_.busy()) return;
    // The balance is passed as a function, not a number, so the count can read it when needed; an
    // empty result means there is nothing to write this frame.
    const std::optional<int> figure =
        count_.Step(engine::Time::deltaTime(), [this] { return GetDisplayedBalance(); });
    if (figure) SetText(*figure);
}

int CollectedCurrencyBarLayer::GetDisplayedBalance() const {
    double balance = DataManager::GetResourceAmount(resource_);
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    const CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    if (layers && stats != nullptr) {
        const std::unordered_set<LayerType> showing = layers->GetShowingLayerTypes();
        for (LayerType runLayer : runLayerTypes_) {
            if (!showing.contains(runLayer)) continue;
            balance += stats->GetCollectedResource(resource_);
            // The collected amount is added once, however many run screens are showing: 100 saved
            // and 20 collected give 120, not 140.
            break;
        }
    }
    return static_cast<int>(std::nearbyint(balance));
}

void CollectedCurrencyBarLayer::UpdateText() {
    const int balance = GetDisplayedBalance();
    // The count is told the new figure too, so that shownValue agrees with the text.
    count_.Show(balance);
    SetText(balance);
}

void CollectedCurrencyBarLayer::SetText(int value) {
    if (engine::Text* text = FigureText())
        text->SetText(engine::FormatNumber(int64_t{value}, "N0", engine::Culture::Current()));
}

void CollectedCurrencyBarLayer::AnimateText() {
    count_.Schedule();
}

}  // namespace game
