#include "screens/common/currency_bars/ui_pet_currency_layer.h"

#include "engine/scene/game_object.h"
#include "engine/text/number_format.h"
#include "engine/time.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

RewardFlightChannel::Callback PetCurrencyFlightHandler(UIPetCurrencyLayer* bar) {
    return RewardFlightChannel::Callback::Bind<&UIPetCurrencyLayer::PlayRewardFlyAnimation>(bar);
}

}  // namespace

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

void UIPetCurrencyLayer::PlayRewardFlyAnimation(int /*amount*/, engine::RectTransform* source) {
    if (!isActiveAndEnabled() || !engine::IsAlive(source) || !flights_.TryGetElements(*this, LandingTarget()))
        return;
    if (!flights_.TargetShown()) return;
    engine::RectTransform* icon = flights_.TakeIcon(*this);
    if (icon == nullptr) return;
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, CurrencyBarFlights::kFlightSeconds);
    flights_.Launch(*this, icon, *source, [this] {
        // A count under way ends on the balance itself.
        if (count_.busy()) return;
        const int balance = ReadBalance();
        count_.Show(balance);
        SetFigure(balance);
    });
}

engine::RectTransform* UIPetCurrencyLayer::LandingTarget() const {
    return currencyIcon ? currencyIcon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void UIPetCurrencyLayer::Awake() {
    Subscribe(engine::Action::Bind<&UIPetCurrencyLayer::OnBalanceChanged>(this));
    flightChannel_ = CurrencyRewardType();
    if (flightChannel_ != RewardType::None)
        RewardFlightChannel::Instance().Append(static_cast<int32_t>(flightChannel_),
                                               PetCurrencyFlightHandler(this));
}

void UIPetCurrencyLayer::OnEnable() {
    Refresh();
}

void UIPetCurrencyLayer::OnDisable() {
    count_.Cancel();
    flights_.Stop();
}

void UIPetCurrencyLayer::OnDestroy() {
    flights_.Stop();
    Unsubscribe(engine::Action::Bind<&UIPetCurrencyLayer::OnBalanceChanged>(this));
    if (flightChannel_ != RewardType::None)
        RewardFlightChannel::Instance().Remove(static_cast<int32_t>(flightChannel_),
                                               PetCurrencyFlightHandler(this));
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
    flights_.Forget();
}

}  // namespace game
