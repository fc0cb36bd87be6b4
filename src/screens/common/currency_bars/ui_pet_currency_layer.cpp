/*
 * Keeps a figure and an icon in step with a balance that derived classes supply, and plays icon
 * flights onto it. A change notice reaches OnBalanceChanged, which either writes the balance at
 * once or schedules count_; Update then steps that count and writes the figures it yields. Rewards
 * arrive separately through RewardFlightChannel, and a landing writes the balance itself unless a
 * count is under way. Awake and OnDestroy pair the two registrations, while disabling, hiding and
 * stack clearing go through ClearAnimations.
 */
#include "screens/common/currency_bars/ui_pet_currency_layer.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/text/number_format.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

RewardFlightChannel::Callback PetCurrencyFlightHandler(UIPetCurrencyLayer* bar) {
    // Awake and OnDestroy both build the handler here, so Remove is given the same method and
    // object as Append.
    return RewardFlightChannel::Callback::Bind<&UIPetCurrencyLayer::PlayRewardFlyAnimation>(bar);
}

// The pooled icons are named after the channel, e.g. "FoodRewardFly".
std::string PetCurrencyFlyName(RewardType type) {
    switch (type) {
        case RewardType::Egg:
            return "EggRewardFly";
        case RewardType::Food:
            return "FoodRewardFly";
        default:
            // Other types are named by their number: a type with value 7 gives "7RewardFly".
            return std::to_string(static_cast<int32_t>(type)) + "RewardFly";
    }
}

}  // namespace

void UIPetCurrencyLayer::InitData() {
    LayerBase::InitData();
    RefreshBalance();
}

void UIPetCurrencyLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshBalance();
}

void UIPetCurrencyLayer::HideLayerAsync() {
    ClearAnimations();
    LayerBase::HideLayerAsync();
}

void UIPetCurrencyLayer::OnStackClear() {
    ClearAnimations();
    LayerBase::OnStackClear();
}

void UIPetCurrencyLayer::ClearAnimations() {
    count_.Cancel();
    ClearRewardFlights();
}

void UIPetCurrencyLayer::ClearRewardFlights() {
    flights_.Stop();
}

void UIPetCurrencyLayer::RefreshBalance() {
    const int balance = ReadBalance();
    count_.Show(balance);
    SetFigure(balance);
    // The figure is already written at this point, so a bar without an icon still shows its
    // balance.
    if (!currencyIcon) return;
    const Sprite icon = CurrencyIcon();
    currencyIcon->SetSprite(icon);
    currencyIcon->gameObject()->SetActive(!icon.empty());
}

void UIPetCurrencyLayer::PlayRewardFlyAnimation(int /*amount*/, engine::RectTransform* source) {
    if (!isActiveAndEnabled() || !engine::IsAlive(source) || !flights_.TryGetElements(*this, LandingTarget()))
        return;
    if (!flights_.TargetShown()) return;
    // Taken only after the checks above have passed, so a refused flight uses no icon.
    engine::RectTransform* icon = flights_.TakeIcon(*this);
    if (icon == nullptr) return;
    // Reported once an icon is in hand, so the popup does not hear of a flight that cannot start.
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, CurrencyBarFlights::kFlightSeconds);
    flights_.Launch(*this, icon, *source, [this] {
        // A count under way ends on the balance itself.
        if (count_.busy()) return;
        // The balance is read on landing and the amount is ignored, so rewards that land close
        // together agree on the current figure.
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
    // Asked once and kept, so OnDestroy leaves the same channel that was joined here.
    flightChannel_ = CurrencyRewardType();
    flights_.SetIconName(PetCurrencyFlyName(flightChannel_));
    if (flightChannel_ != RewardType::None)
        RewardFlightChannel::Instance().Append(static_cast<int32_t>(flightChannel_),
                                               PetCurrencyFlightHandler(this));
}

void UIPetCurrencyLayer::OnEnable() {
    RefreshBalance();
}

void UIPetCurrencyLayer::OnDisable() {
    ClearAnimations();
}

void UIPetCurrencyLayer::OnDestroy() {
    ClearAnimations();
    Unsubscribe(engine::Action::Bind<&UIPetCurrencyLayer::OnBalanceChanged>(this));
    if (flightChannel_ != RewardType::None)
        RewardFlightChannel::Instance().Remove(static_cast<int32_t>(flightChannel_),
                                               PetCurrencyFlightHandler(this));
}

void UIPetCurrencyLayer::Update() {
    if (!count_.busy()) return;
    const std::optional<int> figure =
        count_.Step(engine::Time::deltaTime(), [this] { return ReadBalance(); });
    // A step may yield no figure, and the text is then left as it is.
    if (figure) SetFigure(*figure);
}

void UIPetCurrencyLayer::OnBalanceChanged() {
    if (!CanBeSeen()) {
        // This path also rereads the icon; a scheduled count writes the figure alone.
        RefreshBalance();
        return;
    }
    count_.Schedule();
}

bool UIPetCurrencyLayer::CanBeSeen() const {
    if (!currencyText || !isActiveAndEnabled()) return false;
    const engine::Canvas* layerCanvas = canvas();
    const engine::CanvasGroup* group = canvasGroup();
    // Any alpha above zero counts as seen, so a change during a fade is counted rather than
    // written at once.
    return engine::IsAlive(layerCanvas) && layerCanvas->enabled() && engine::IsAlive(group) &&
           group->alpha() > 0.0f;
}

void UIPetCurrencyLayer::SetFigure(int value) {
    // With "N0", 12500 reads as 12,500 in a culture that groups by commas.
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
