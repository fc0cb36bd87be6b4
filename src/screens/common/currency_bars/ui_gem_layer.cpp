/*
 * Shows the gem balance and answers gem rewards with an icon flying onto the bar. A reward arrives
 * through RewardFlightChannel at PlayRewardFlyAnimation, which checks the block rules, the bar,
 * the source and the target, takes an icon from flights_, reports the flight to the reward popup
 * and launches it; the landing rewrites the text. The text is also rewritten on initialise, show,
 * enable and gem changes. ExternalFlyOwnerCount is static, so it outlives a single bar and has its
 * own reset to 0.
 */
#include "screens/common/currency_bars/ui_gem_layer.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/text/number_format.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "progression/progression_bar_service.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

const engine::StaticResetRegistration kUiGemLayerReset{"UIGemLayer",
                                                       [] { UIGemLayer::ExternalFlyOwnerCount = 0; }};

// Append and Remove both build their callback here, so the removal names the same method and bar
// as the registration.
RewardFlightChannel::Callback GemFlightHandler(UIGemLayer* bar) {
    return RewardFlightChannel::Callback::Bind<&UIGemLayer::PlayRewardFlyAnimation>(bar);
}

}  // namespace

void UIGemLayer::InitData() {
    LayerBase::InitData();
    UpdateGemText();
}

void UIGemLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    UpdateGemText();
}

void UIGemLayer::UpdateGemText() {
    if (gemText)
        gemText->SetText(engine::FormatNumber(int64_t{DataManager::GetResourceAmount(ResourceTypes::Gem)},
                                              "N0", engine::Culture::Current()));
}

void UIGemLayer::PlayRewardFlyAnimation(int /*amount*/, engine::RectTransform* source) {
    // TryGetRewardFlyElements comes last because it may add an icon to the pool, which a flight
    // refused by the earlier tests does not need. It must still run before TargetShown and Launch,
    // which rely on the elements it finds.
    if (IsFlightBlocked() || !isActiveAndEnabled() || !engine::IsAlive(source) || !TryGetRewardFlyElements())
        return;
    if (!flights_.TargetShown()) return;
    engine::RectTransform* fly = flights_.TakeIcon(*this);
    if (fly == nullptr) return;
    // The popup hears of a flight only once an icon is in hand, so a reward that gets no icon is
    // not reported.
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, ReportedFlightSeconds());
    flights_.Launch(*this, fly, *source, [this] { UpdateGemText(); });
}

bool UIGemLayer::TryGetRewardFlyElements() {
    return flights_.TryGetElements(*this, gemRewardTarget.Get());
}

engine::RectTransform* UIGemLayer::GetAvailableRewardFly() const {
    return flights_.GetAvailable();
}

engine::RectTransform* UIGemLayer::CreateRewardFly() {
    return flights_.Create(*this, gemRewardTarget.Get());
}

void UIGemLayer::RestoreCanvasSortingOrder() {
    flights_.RestoreSortingLater(*this);
}

void UIGemLayer::buyGemButton_OnClick() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers || !ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer) ||
        layers->GetShowingLayerTypes().contains(LayerType::ShopLayer))
        return;
    layers->ShowShopLayer();
}

bool UIGemLayer::IsFlightBlocked() const {
    if (GrowthFundGemFlyAnimator::IsGemFlyScopeActive() || ExternalFlyOwnerCount > 0) return true;
    // While an in-run bar is active, this bar flies only if GemLayer is in the last shown group.
    // UIGemGamePlayLayer tests the opposite, so with a manager present one reward does not fly to
    // both bars.
    if (!UIGemGamePlayLayer::IsInGameFlyActive()) return false;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // Without a manager this bar yields to the in-run one.
    return !layers || !layers->GetLastGroupShowingLayerTypes().contains(LayerType::GemLayer);
}

void UIGemLayer::Awake() {
    GameEventBus::OnGemChange += engine::Action::Bind<&UIGemLayer::UpdateGemText>(this);
    RewardFlightChannel::Instance().Append(static_cast<int32_t>(RewardType::Gem), GemFlightHandler(this));
    // WiresShopButton must give the same answer here and in OnDestroy, or the click listener would
    // stay behind.
    if (WiresShopButton() && buyGemButton)
        buyGemButton->onClick().AddListener(engine::Action::Bind<&UIGemLayer::buyGemButton_OnClick>(this));
}

void UIGemLayer::OnEnable() {
    UpdateGemText();
}

void UIGemLayer::OnDisable() {
    flights_.Stop();
}

void UIGemLayer::OnDestroy() {
    // The landing callback captures this bar, so its flights have to end before it goes.
    flights_.Stop();
    GameEventBus::OnGemChange -= engine::Action::Bind<&UIGemLayer::UpdateGemText>(this);
    RewardFlightChannel::Instance().Remove(static_cast<int32_t>(RewardType::Gem), GemFlightHandler(this));
    if (WiresShopButton() && buyGemButton)
        buyGemButton->onClick().RemoveListener(engine::Action::Bind<&UIGemLayer::buyGemButton_OnClick>(this));
}

void UIGemLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    gemText.Remap(clones);
    buyGemButton.Remap(clones);
    gemRewardTarget.Remap(clones);
    flights_.Forget();
}

}  // namespace game
