/*
 * Writes the gold figure of the run's bar through one method, UpdateGoldText, which initialise,
 * show, the two change events and the display override all reach. The override is stored in
 * goldOverride_ before the text is rewritten, so later gold changes keep showing the held amount
 * until a release event clears it. Awake adds the three listeners and OnDestroy removes the same
 * three.
 */
#include "screens/common/currency_bars/ui_currency_in_game_layer.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {

void UICurrencyInGameLayer::InitData() {
    LayerBase::InitData();
    UpdateGoldText();
}

void UICurrencyInGameLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    UpdateGoldText();
}

void UICurrencyInGameLayer::UpdateGoldText() {
    int gold = 0;
    if (DataManager::PlayerData)
        gold = goldOverride_.value_or(DataManager::GetResourceAmount(ResourceTypes::Gold));
    if (currencyText)
        currencyText->SetText(CompactNumberFormatter::FormatAbbreviated(static_cast<float>(gold)));
}

void UICurrencyInGameLayer::OnCurrencyDisplayOverride() {
    CurrencyDisplayEvent display;
    // Without a payload the held override and the text stay as they are.
    if (!EventManager::TryGetData(EventName::CurrencyDisplayOverride, display)) return;
    if (display.ResourceType != ResourceTypes::Gold) return;
    // A held amount of 0 still counts as an override, since the optional tells it apart from none.
    goldOverride_ = display.HasOverride ? std::optional<int>(display.Amount) : std::nullopt;
    UpdateGoldText();
}

void UICurrencyInGameLayer::Awake() {
    GameEventBus::OnGoldChange += engine::Action::Bind<&UICurrencyInGameLayer::UpdateGoldText>(this);
    GameEventManager::OnCombatStats_CollectedRewardsChanged +=
        engine::Action::Bind<&UICurrencyInGameLayer::UpdateGoldText>(this);
    EventManager::Register(EventName::CurrencyDisplayOverride,
                           engine::Action::Bind<&UICurrencyInGameLayer::OnCurrencyDisplayOverride>(this));
}

void UICurrencyInGameLayer::OnDestroy() {
    // Each removal binds the same method and object as its registration in Awake; a listener left
    // behind would call into a destroyed bar.
    GameEventBus::OnGoldChange -= engine::Action::Bind<&UICurrencyInGameLayer::UpdateGoldText>(this);
    GameEventManager::OnCombatStats_CollectedRewardsChanged -=
        engine::Action::Bind<&UICurrencyInGameLayer::UpdateGoldText>(this);
    EventManager::UnRegister(EventName::CurrencyDisplayOverride,
                             engine::Action::Bind<&UICurrencyInGameLayer::OnCurrencyDisplayOverride>(this));
}

void UICurrencyInGameLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    currencyText.Remap(clones);
}

}  // namespace game
