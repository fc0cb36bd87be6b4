#include "screens/common/currency_bars/ui_pet_currency_layer.h"

#include "engine/scene/game_object.h"
#include "engine/text/number_format.h"
#include "engine/time.h"

namespace game {

void UIPetCurrencyLayer::InitData() {
    LayerBase::InitData();
    Refresh();
}

void UIPetCurrencyLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    Refresh();
}

void UIPetCurrencyLayer::Refresh() {
    const int balance = ReadBalance();
    count_.Show(balance);
    SetFigure(balance);
    if (!currencyIcon) return;
    const Sprite icon = CurrencyIcon();
    currencyIcon->SetSprite(icon);
    currencyIcon->gameObject()->SetActive(!icon.empty());
}

void UIPetCurrencyLayer::Awake() {
    Subscribe(engine::Action::Bind<&UIPetCurrencyLayer::OnBalanceChanged>(this));
}

void UIPetCurrencyLayer::OnEnable() {
    Refresh();
}

void UIPetCurrencyLayer::OnDisable() {
    count_.Cancel();
}

void UIPetCurrencyLayer::OnDestroy() {
    Unsubscribe(engine::Action::Bind<&UIPetCurrencyLayer::OnBalanceChanged>(this));
}

void UIPetCurrencyLayer::Update() {
    if (!count_.busy()) return;
    const std::optional<int> figure =
        count_.Step(engine::Time::deltaTime(), [this] { return ReadBalance(); });
    if (figure) SetFigure(*figure);
}

void UIPetCurrencyLayer::OnBalanceChanged() {
    count_.Schedule();
}

void UIPetCurrencyLayer::SetFigure(int value) {
    if (currencyText)
        currencyText->SetText(engine::FormatNumber(int64_t{value}, "N0", engine::Culture::Current()));
}

void UIPetCurrencyLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    currencyText.Remap(clones);
    currencyIcon.Remap(clones);
}

}  // namespace game
