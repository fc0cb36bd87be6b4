/*
 * Shows the menu's gold figure and animates it after a change. The gold event only schedules;
 * Update then steps count_ and writes each figure it returns. The balance is read when the wait is
 * over, so several changes within one wait end in a single count. InitData and OnDisable bypass
 * the animation and write the balance directly.
 */
#include "screens/common/currency_bars/ui_currency_layer.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/time.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {

void UICurrencyLayer::InitData() {
    LayerBase::InitData();
    const int gold = DataManager::GetResourceAmount(ResourceTypes::Gold);
    // Show also drops a pending count, which would otherwise write over this figure in a later
    // Update.
    count_.Show(gold);
    SetGoldText(gold);
}

void UICurrencyLayer::OnGoldChange() {
    count_.Schedule();
}

void UICurrencyLayer::OnMoreGoldButtonClicked() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers || layers->GetShowingLayerTypes().contains(LayerType::ShopLayer)) return;
    layers->ShowShopCashMore();
}

void UICurrencyLayer::Awake() {
    // The gold listener lives from Awake to OnDestroy, while the button's lives from OnEnable to
    // OnDisable, so enabling the bar again does not stack a second click listener.
    GameEventBus::OnGoldChange += engine::Action::Bind<&UICurrencyLayer::OnGoldChange>(this);
}

void UICurrencyLayer::OnEnable() {
    if (moreGoldButton)
        moreGoldButton->onClick().AddListener(
            engine::Action::Bind<&UICurrencyLayer::OnMoreGoldButtonClicked>(this));
}

void UICurrencyLayer::OnDisable() {
    // A dropped count leaves the figure where the count would have ended.
    if (count_.busy()) {
        const int gold = DataManager::GetResourceAmount(ResourceTypes::Gold);
        count_.Show(gold);
        SetGoldText(gold);
    }
    if (moreGoldButton)
        moreGoldButton->onClick().RemoveListener(
            engine::Action::Bind<&UICurrencyLayer::OnMoreGoldButtonClicked>(this));
}

void UICurrencyLayer::OnDestroy() {
    GameEventBus::OnGoldChange -= engine::Action::Bind<&UICurrencyLayer::OnGoldChange>(this);
}

void UICurrencyLayer::Update() {
    if (!count_.busy()) return;
    const std::optional<int> figure = count_.Step(
        engine::Time::deltaTime(), [] { return DataManager::GetResourceAmount(ResourceTypes::Gold); });
    // No figure comes during the wait or on the step that starts the count; the text then stays as
    // it is.
    if (figure) SetGoldText(*figure);
}

void UICurrencyLayer::SetGoldText(int gold) {
    if (goldText) goldText->SetText(CompactNumberFormatter::FormatAbbreviated(static_cast<float>(gold)));
}

void UICurrencyLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    moreGoldButton.Remap(clones);
    goldText.Remap(clones);
    goldIcon.Remap(clones);
}

}  // namespace game
