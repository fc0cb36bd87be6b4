/*
 * Writes balances into the header's texts and turns reward-channel callbacks into icon flights,
 * whose landings redraw those texts. Awake subscribes to the event bus and the flight channel and
 * OnDestroy undoes both, while flight ownership is taken on enable or show and given back on
 * disable, stack clear or destroy. A flight goes from its reward's handler through PlayRewardFly
 * into a CurrencyBarFlights pool; gems and energy pass through PlayTransientBarFly first, which
 * shows and hides their counter. The ownership counts are static and shared with other bars, so a
 * flag per count keeps takes and releases paired.
 */
#include "screens/fortune/ui_spin_fortune_layer.h"

#include <memory>
#include <utility>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "core/game_event_bus.h"
#include "core/reward_item.h"
#include "core/reward_type.h"
#include "data/data_manager.h"
#include "engine/scene/transform.h"
#include "engine/text/number_format.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/model/fortune_base_logic.h"
#include "events/fortune/service/fortune_service.h"
#include "offers/energy/heart_system.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "reward_views/ui_item_template.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "screens/main_menu/heart_fly_animator.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

// N0 is the grouped format without decimals, so 12500 reads 12,500 in an English culture.
std::string BalanceText(ResourceTypes resource) {
    return engine::FormatNumber(int64_t{DataManager::GetResourceAmount(resource)}, "N0",
                                engine::Culture::Current());
}

// The bar's root, else the parent object of its flight's landing target.
engine::GameObject* BarRoot(const engine::ObjectLink<engine::GameObject>& bar,
                            const engine::ObjectLink<engine::RectTransform>& target) {
    if (bar) return bar.Get();
    if (!target) return nullptr;
    // A target without a parent gives nullptr; PlayTransientBarFly refuses to fly onto a bar that
    // has no root.
    engine::Transform* parent = target->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// Append and Remove have to be given matching callbacks, so both build theirs here from the same
// method and object.
template <auto Handler>
RewardFlightChannel::Callback FlightHandler(UISpinFortuneLayer* header) {
    return RewardFlightChannel::Callback::Bind<Handler>(header);
}

constexpr int32_t kGemKey = static_cast<int32_t>(RewardType::Gem);
constexpr int32_t kSpinKey = static_cast<int32_t>(RewardType::FortuneSpinToken);
constexpr int32_t kEnergyKey = static_cast<int32_t>(RewardType::Energy);

}  // namespace

void UISpinFortuneLayer::SetFortuneType(FortuneType type) {
    // RefreshExchangeToken reads fortuneType_, a base member, so the base runs before the redraw.
    SpinFortuneLayerBase::SetFortuneType(type);
    Refresh();
}

void UISpinFortuneLayer::InitData() {
    SpinFortuneLayerBase::InitData();
    Refresh();
}

void UISpinFortuneLayer::ShowLayerAsync() {
    SpinFortuneLayerBase::ShowLayerAsync();
    // OnStackClear gives ownership back without passing through OnDisable, so a show with no new
    // OnEnable has to take it again. The flags prevent a double count when both run.
    TakeFlightOwnership();
    Refresh();
}

void UISpinFortuneLayer::OnStackClear() {
    SpinFortuneLayerBase::OnStackClear();
    ReleaseGemFlyOwnership();
    StopFlights();
}

void UISpinFortuneLayer::Refresh() {
    if (spinText) spinText->SetText(BalanceText(ResourceTypes::FortuneSpinToken));
    if (gemText) gemText->SetText(BalanceText(ResourceTypes::Gem));
    RefreshEnergy();
    RefreshExchangeToken();
}

void UISpinFortuneLayer::RefreshEnergy() {
    if (!energyText || !DataManager::PlayerData) return;
    const engine::Ref<HeartSystem>& hearts = HeartSystem::Instance();
    // With CurrentHeart 3 and a cap of 5 the text is 3/5. Nothing here clamps the first number, so
    // 7 would read 7/5.
    const int cap = hearts ? hearts->RecoveryCap() : DataManager::PlayerData->MaxHeart;
    energyText->SetText(std::to_string(DataManager::PlayerData->CurrentHeart) + "/" + std::to_string(cap));
}

void UISpinFortuneLayer::RefreshExchangeToken() {
    if (fortuneType_ == FortuneType::None) return;
    // The shared_ptr copy keeps the service alive while the raw logic pointer taken from it is in
    // use.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    const FortuneBaseLogic* logic = service ? service->GetLogic(fortuneType_) : nullptr;
    if (logic == nullptr) return;
    if (exchangeText) exchangeText->SetText(BalanceText(logic->TokenResource()));
    if (!exchangeIcon) return;
    const engine::Ref<ConfigHolder>& config = ConfigHolder::Instance();
    // The icon lookup takes a reward, so a temporary one carrying just the token's type stands in
    // for it.
    RewardItem token;
    token.RewardType = logic->TokenRewardType();
    const Sprite icon = UIItemTemplate::GetIcon(&token, config ? config->RewardItemSO.get() : nullptr);
    // With an empty lookup result the image keeps the sprite it has.
    if (!icon.empty()) exchangeIcon->SetSprite(icon);
}

void UISpinFortuneLayer::ReleaseGemFlyOwnership() {
    // The flag is cleared together with the decrement, so disable, stack clear and destroy may all
    // come here and the count still drops once per take.
    if (gemFlyOwner_) {
        gemFlyOwner_ = false;
        --UIGemLayer::ExternalFlyOwnerCount;
    }
    if (energyFlyOwner_) {
        energyFlyOwner_ = false;
        --HeartFlyAnimator::ExternalFlyOwnerCount;
    }
}

void UISpinFortuneLayer::PlayGemFly(int32_t /*key*/, engine::RectTransform* source) {
    if (GrowthFundGemFlyAnimator::IsGemFlyScopeActive()) return;
    PlayTransientBarFly(source, gemRewardTarget.Get(), gemBar_, gemFlights_);
}

void UISpinFortuneLayer::PlaySpinFly(int32_t /*key*/, engine::RectTransform* source) {
    // The spin counter is always shown.
    (void)PlayRewardFly(source, spinRewardTarget.Get(), spinFlights_, {});
}

void UISpinFortuneLayer::PlayEnergyFly(int32_t /*key*/, engine::RectTransform* source) {
    PlayTransientBarFly(source, energyRewardTarget.Get(), energyBar_, energyFlights_);
}

void UISpinFortuneLayer::PlayTransientBarFly(engine::RectTransform* source, engine::RectTransform* target,
                                             TransientBar& bar, CurrencyBarFlights& pool) {
    // Tested before the bar is shown, so a refused request does not make it flash up.
    if (!IsShown() || !engine::IsAlive(source) || !engine::IsAlive(target) || bar.root() == nullptr) return;
    // Must precede PlayRewardFly, which gives up when the pool finds the target not shown, as it
    // would be inside a hidden bar.
    bar.SetVisible(true);
    const engine::Ref<ConfigHolder>& config = ConfigHolder::Instance();
    const GameFeelConfigSO* feel = config ? config->GameFeelConfig.get() : nullptr;
    // Without the config the bar fades as soon as the last icon lands, with a fade of 0.25.
    const float hold = feel != nullptr ? feel->FortuneRewardBarHoldDuration : 0.0f;
    const float fade = feel != nullptr ? feel->FortuneRewardBarFadeDuration : 0.25f;
    // The counter stays up while another icon is still flying onto it.
    const auto hideAfterLastLanding = [&bar, &pool, hold, fade] {
        // With two icons in the air, the first landing finds a count of 1 and schedules nothing;
        // the second finds 0 and starts the hold and fade.
        if (pool.flyingCount() == 0) bar.ScheduleHide(hold, fade);
    };
    // If an earlier icon is still flying, the bar is left up and that icon's landing hides it.
    if (!PlayRewardFly(source, target, pool, hideAfterLastLanding) && pool.flyingCount() == 0)
        bar.SetVisible(false);
}

bool UISpinFortuneLayer::PlayRewardFly(engine::RectTransform* source, engine::RectTransform* target,
                                       CurrencyBarFlights& pool, std::function<void()> onLanded) {
    // Repeats the checks of PlayTransientBarFly because PlaySpinFly comes here directly.
    if (!IsShown() || !engine::IsAlive(source) || !engine::IsAlive(target)) return false;
    if (!pool.TryGetElements(*this, target) || !pool.TargetShown()) return false;
    // A free icon is reused before a new one is made, so the pool grows only when its icons are
    // all busy.
    engine::RectTransform* fly = pool.GetAvailable();
    if (fly == nullptr) fly = CreateFly(target, pool);
    if (fly == nullptr) return false;
    // Comes after the last check that can fail, so the popup is not told of a flight that then
    // does not start.
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, kFlightSeconds);
    // onLanded is moved into the callback because the landing happens after this call has
    // returned. The counters are redrawn first, then the bar may begin to hide.
    pool.Launch(*this, fly, *source, [this, landed = std::move(onLanded)] {
        Refresh();
        if (landed) landed();
    });
    return true;
}

engine::RectTransform* UISpinFortuneLayer::CreateFly(engine::RectTransform* target,
                                                     CurrencyBarFlights& pool) {
    return pool.Create(*this, target);
}

void UISpinFortuneLayer::Awake() {
    // The bars are resolved once, from the links as they stand at Awake; changing a link later
    // does not move them.
    gemBar_ = TransientBar(BarRoot(gemBar, gemRewardTarget), this);
    energyBar_ = TransientBar(BarRoot(energyBar, energyRewardTarget), this);
    // Any of the three events redraws all counters. The subscriptions last until OnDestroy, so the
    // texts also follow changes while the header is disabled.
    GameEventBus::OnGemChange += engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    GameEventBus::OnFortuneDataChanged += engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    GameEventBus::OnHeartDataChange += engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    RewardFlightChannel& flights = RewardFlightChannel::Instance();
    flights.Append(kGemKey, FlightHandler<&UISpinFortuneLayer::PlayGemFly>(this));
    flights.Append(kSpinKey, FlightHandler<&UISpinFortuneLayer::PlaySpinFly>(this));
    flights.Append(kEnergyKey, FlightHandler<&UISpinFortuneLayer::PlayEnergyFly>(this));
}

void UISpinFortuneLayer::OnEnable() {
    TakeFlightOwnership();
    gemBar_.SetVisible(false);
    energyBar_.SetVisible(false);
    Refresh();
}

void UISpinFortuneLayer::OnDisable() {
    ReleaseGemFlyOwnership();
    StopFlights();
}

void UISpinFortuneLayer::OnDestroy() {
    GameEventBus::OnGemChange -= engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    GameEventBus::OnFortuneDataChanged -= engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    GameEventBus::OnHeartDataChange -= engine::Action::Bind<&UISpinFortuneLayer::Refresh>(this);
    RewardFlightChannel& flights = RewardFlightChannel::Instance();
    flights.Remove(kGemKey, FlightHandler<&UISpinFortuneLayer::PlayGemFly>(this));
    flights.Remove(kSpinKey, FlightHandler<&UISpinFortuneLayer::PlaySpinFly>(this));
    flights.Remove(kEnergyKey, FlightHandler<&UISpinFortuneLayer::PlayEnergyFly>(this));
    // Does nothing when OnDisable has already released both counts.
    ReleaseGemFlyOwnership();
}

void UISpinFortuneLayer::OnCloned(const engine::CloneMap& clones) {
    SpinFortuneLayerBase::OnCloned(clones);
    spinText.Remap(clones);
    gemBar.Remap(clones);
    gemText.Remap(clones);
    exchangeIcon.Remap(clones);
    exchangeText.Remap(clones);
    gemRewardTarget.Remap(clones);
    spinRewardTarget.Remap(clones);
    energyRewardTarget.Remap(clones);
    energyBar.Remap(clones);
    energyText.Remap(clones);
    // raise_ is a shared pointer, so a plain copy of it would still refer to the source's raise;
    // the clone gets a raise and pools of its own.
    MakeFlightPools();
    // Cleared without touching the static counts: the clone has taken nothing, and a decrement
    // would cancel the source's take.
    gemFlyOwner_ = false;
    energyFlyOwner_ = false;
}

bool UISpinFortuneLayer::IsShown() const {
    return isActiveAndEnabled() && IsActive();
}

void UISpinFortuneLayer::TakeFlightOwnership() {
    // Without a target no gem could land here, so the flights are not claimed and the count stays
    // as it is.
    if (gemRewardTarget && !gemFlyOwner_) {
        gemFlyOwner_ = true;
        ++UIGemLayer::ExternalFlyOwnerCount;
    }
    if (energyRewardTarget && !energyFlyOwner_) {
        energyFlyOwner_ = true;
        ++HeartFlyAnimator::ExternalFlyOwnerCount;
    }
}

void UISpinFortuneLayer::StopFlights() {
    // The canvas goes back through the shared raise first: a pool that never flew knows no canvas.
    raise_->RestoreNow(canvas());
    // Flights stop before the bars are hidden, so none is left heading for a hidden counter.
    for (CurrencyBarFlights* pool : {&gemFlights_, &spinFlights_, &energyFlights_}) pool->Stop();
    gemBar_.SetVisible(false);
    energyBar_.SetVisible(false);
}

void UISpinFortuneLayer::MakeFlightPools() {
    // Made before the pools, since all three must receive this same new raise.
    raise_ = std::make_shared<CanvasOrderRaise>();
    gemFlights_ = CurrencyBarFlights("GemRewardFly", raise_);
    spinFlights_ = CurrencyBarFlights("SpinRewardFly", raise_);
    energyFlights_ = CurrencyBarFlights("EnergyRewardFly", raise_);
}

}  // namespace game
