#include "screens/common/currency_bars/ui_gem_layer.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "offers/growth_fund_gem_fly_animator.h"
#include "progression/progression_bar_service.h"
#include "reward_views/fly/fly_item_flight.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {

namespace {

const engine::StaticResetRegistration kUiGemLayerReset{"UIGemLayer",
                                                       [] { UIGemLayer::ExternalFlyOwnerCount = 0; }};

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
    if (IsFlightBlocked() || !isActiveAndEnabled() || !engine::IsAlive(source) || !TryGetRewardFlyElements())
        return;
    if (!flyTarget_->gameObject()->activeInHierarchy()) return;
    engine::RectTransform* fly = GetAvailableRewardFly();
    if (fly == nullptr) fly = CreateRewardFly();
    if (fly == nullptr) return;
    PopupRewardLayerBase::NotifyRewardFlightStarted(source, ReportedFlightSeconds());
    raise_->Launch(*barCanvas_, 1);
    fly->gameObject()->SetActive(true);
    const FlyItemPath path{
        .from = engine::RectTransformUtility::PivotScreenPosition(*source),
        .to = engine::RectTransformUtility::PivotScreenPosition(*flyTarget_),
        .scaleStart = kFlightStartScale,
        .scaleEnd = kFlightEndScale,
        .duration = kFlightSeconds,
    };
    std::erase_if(flights_, [](const engine::Tween& flight) { return !flight.IsActive(); });
    flights_.push_back(StartItemFlight(fly, path, this, [this] {
        UpdateGemText();
        if (raise_->Land()) RestoreCanvasSortingOrder();
    }));
}

bool UIGemLayer::TryGetRewardFlyElements() {
    if (!barCanvas_) barCanvas_ = canvas();
    if (!flyTarget_) flyTarget_ = gemRewardTarget.Get();
    if (!barCanvas_ || !flyTarget_) return false;
    return !flyPool_.empty() || CreateRewardFly() != nullptr;
}

engine::RectTransform* UIGemLayer::GetAvailableRewardFly() const {
    for (const engine::Ref<engine::RectTransform>& fly : flyPool_) {
        if (fly && !fly->gameObject()->activeSelf()) return fly.Get();
    }
    return nullptr;
}

engine::RectTransform* UIGemLayer::CreateRewardFly() {
    const engine::RectTransform* target = flyTarget_ ? flyTarget_.Get() : gemRewardTarget.Get();
    const engine::Image* targetImage =
        target != nullptr ? target->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (targetImage == nullptr || targetImage->sprite().empty()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("GemRewardFly");
    object->SetActive(false);
    object->SetParent(gameObject(), false);
    auto* fly = object->AddComponent<engine::RectTransform>();
    fly->SetSizeDelta(target->rect().size());
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(targetImage->sprite());
    image->SetRaycastTarget(false);
    flyPool_.emplace_back(fly);
    return fly;
}

void UIGemLayer::RestoreCanvasSortingOrder() {
    CanvasOrderRaise::RestoreDelayed(raise_, *this, barCanvas_, kRestoreSortingDelaySeconds);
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
    if (!UIGemGamePlayLayer::IsInGameFlyActive()) return false;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    return !layers || !layers->GetLastGroupShowingLayerTypes().contains(LayerType::GemLayer);
}

void UIGemLayer::Awake() {
    GameEventBus::OnGemChange += engine::Action::Bind<&UIGemLayer::UpdateGemText>(this);
    RewardFlightChannel::Instance().Append(static_cast<int32_t>(RewardType::Gem), GemFlightHandler(this));
    if (WiresShopButton() && buyGemButton)
        buyGemButton->onClick().AddListener(engine::Action::Bind<&UIGemLayer::buyGemButton_OnClick>(this));
}

void UIGemLayer::OnEnable() {
    UpdateGemText();
}

void UIGemLayer::OnDisable() {
    StopFlights();
}

void UIGemLayer::OnDestroy() {
    StopFlights();
    GameEventBus::OnGemChange -= engine::Action::Bind<&UIGemLayer::UpdateGemText>(this);
    RewardFlightChannel::Instance().Remove(static_cast<int32_t>(RewardType::Gem), GemFlightHandler(this));
    if (WiresShopButton() && buyGemButton)
        buyGemButton->onClick().RemoveListener(engine::Action::Bind<&UIGemLayer::buyGemButton_OnClick>(this));
}

void UIGemLayer::StopFlights() {
    std::vector<engine::Tween> flights = std::move(flights_);
    flights_.clear();
    for (engine::Tween& flight : flights) flight.Kill();
    for (const engine::Ref<engine::RectTransform>& fly : flyPool_) {
        if (fly) fly->gameObject()->SetActive(false);
    }
    raise_->RestoreNow(barCanvas_.Get());
}

void UIGemLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    gemText.Remap(clones);
    buyGemButton.Remap(clones);
    gemRewardTarget.Remap(clones);
    barCanvas_ = {};
    flyTarget_ = {};
    flyPool_.clear();
    flights_.clear();
    raise_ = std::make_shared<CanvasOrderRaise>();
}

}  // namespace game
