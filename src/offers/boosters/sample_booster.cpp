#include "offers/boosters/sample_booster.h"

#include <memory>
#include <utility>

#include "config/game_config.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "services/ad_mediation_manager.h"
#include "services/user_behavior_tracker.h"
#include "shop/offers/price_type.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

constexpr const char* kBoosterResource = "booster";
constexpr const char* kBoosterItem = "sample_booster";
const engine::Vector4 kInteractableColor{1, 1, 1, 1};
const engine::Vector4 kNotInteractableColor{0.5f, 0.5f, 0.5f, 1};

int Gold() {
    return DataManager::GetResourceAmount(ResourceTypes::Gold);
}

void ShowIfPresent(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int SampleBooster::Held() {
    const auto& player = DataManager::PlayerData;
    return player && player->BoosterData ? player->BoosterData->SampleBooster : 0;
}

int SampleBooster::Cost() const {
    return BoosterData ? BoosterData->BoosterCost : 0;
}

void SampleBooster::Start() {
    if (BoosterData) {
        unlockLevel_ = BoosterData->LevelOpen;
        if (sampleIcon) sampleIcon->SetSprite(BoosterData->BoosterIcon);
    }
    SetupAmount(RewardType::SampleBooster);
    interactable_ = true;
    Subscribe(false);
    Subscribe(true);
    ChangeLockStateBooster();
}

void SampleBooster::OnDestroy() {
    Subscribe(false);
}

void SampleBooster::Subscribe(bool subscribe) {
    const auto onAmount = MulticastDelegate<RewardType>::Handler::Bind<&SampleBooster::SetupAmount>(this);
    const auto onLevel = GameEventBus::Event::Handler::Bind<&SampleBooster::ChangeLockStateBooster>(this);
    const auto onLanguage = ActionSealed<std::string>::Handler::Bind<&SampleBooster::ChangeLockText>(this);
    const auto onUse = GameEventBus::Event::Handler::Bind<&SampleBooster::OnUseSampleBooster>(this);
    if (subscribe) {
        GameEventBus::OnBoosterDataChanged += onAmount;
        GameEventBus::OnLoadLevelDone += onLevel;
        GameEventBus::OnLanguageChanged.Register(onLanguage);
        GameEventBus::OnUseSampleBooster += onUse;
    } else {
        GameEventBus::OnBoosterDataChanged -= onAmount;
        GameEventBus::OnLoadLevelDone -= onLevel;
        GameEventBus::OnLanguageChanged.UnRegister(onLanguage);
        GameEventBus::OnUseSampleBooster -= onUse;
    }
}

void SampleBooster::SetupAmount(RewardType type) {
    if (type != RewardType::SampleBooster || !sampleAmount) return;
    auto& player = DataManager::PlayerData;
    if (player && !player->BoosterData) player->BoosterData = game::BoosterData{};
    const int held = Held();
    sampleAmount->SetText(std::to_string(held));
    ShowIfPresent(plusIcon, held < 1);
    sampleAmount->gameObject()->SetActive(held > 0);
}

void SampleBooster::ChangeLockStateBooster() {
    const int level = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 1;
    const bool locked = level < unlockLevel_;
    ShowIfPresent(boosterLockGO, locked);
    ShowIfPresent(boosterGO, !locked);
    ChangeLockText({});
}

void SampleBooster::ChangeLockText(std::string) {
    if (!boosterLockText) return;
    std::string word = TextUtility::GetI2(kLevelTerm);
    // The lookup answers the term itself when the language has no entry for it.
    if (word == kLevelTerm) word = "Level";
    boosterLockText->SetText(word + " " + std::to_string(unlockLevel_));
}

void SampleBooster::OnButtonClick() {
    if (Held() < 1) {
        BuyBooster();
    } else {
        ExecuteBooster();
    }
}

void SampleBooster::ExecuteBooster() {
    if (button) button->SetInteractable(false);
    DataManager::ChangeBooster(RewardType::SampleBooster, -1, ActiveEvent::Yes, IsSave::Yes);
    UserBehaviorTracker::SendResourceUseTracking(kBoosterResource, kBoosterItem, 1, Held(), "use_booster");
    if (button) button->SetInteractable(true);
}

void SampleBooster::BuyBooster() {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    PopupOfferLayerData data;
    data.ItemType = RewardType::SampleBooster;
    data.TitleTerm = "ui_buy_booster_title";
    data.ContentTerm = "ui_booster_sample_name";
    data.Price = std::make_shared<const PriceType>(PriceType{.Gold = Cost(), .Ads = 1});
    data.GoldAction = engine::Action::Bind<&SampleBooster::OnBuyBoosterByGold>(this);
    data.AdsAction = engine::Action::Bind<&SampleBooster::OnBuyBoosterByAds>(this);
    layers->ShowPopupOfferLayer(std::move(data));
    GameEventBus::OnShowPopupOffer.Invoke();
}

void SampleBooster::OnBuyBoosterByGold() {
    const int cost = Cost();
    if (Gold() < cost) {
        if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowShopInGameLayer(true);
        return;
    }
    DataManager::ChangeGold(-cost, ActiveEvent::Yes, IsSave::Yes);
    DataManager::ChangeBooster(RewardType::SampleBooster, 1, ActiveEvent::Yes, IsSave::Yes);
    const int gold = Gold();
    UserBehaviorTracker::SendResourceEarnTracking(kBoosterResource, kBoosterItem, 1, Held(), "purchase",
                                                  "buy_booster_gold", "");
    UserBehaviorTracker::SendSpendVirtualCurrencyTracking("Gold", cost, gold + cost, gold, "buy_booster_gold",
                                                          kBoosterItem);
    // The offer popup plays its receive animation, then this closes it.
    GameEventBus::OnReceiveBooster.Invoke([] {
        if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    });
}

void SampleBooster::OnBuyBoosterByAds() {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (GameConfig::NoInternet()) {
        if (layers) layers->ShowPopupNoInternet();
        return;
    }
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads == nullptr || !ads->IsRewardedVideoLoaded()) {
        if (layers) layers->ShowPopupNoAds();
        return;
    }
    // The reward comes back through this request alone, once; nothing listens to other placements' ads.
    engine::Ref<SampleBooster> self = this;
    const engine::Action onRewarded = engine::Action::Closure([self] {
        if (self) self->OnVideoRewarded();
    });
    if (!ads->TryRequestShowRewardedVideo(kAdPlacement, onRewarded, {}) && layers) layers->ShowPopupNoAds();
}

void SampleBooster::OnVideoRewarded() {
    DataManager::ChangeBooster(RewardType::SampleBooster, 1, ActiveEvent::Yes, IsSave::Yes);
    UserBehaviorTracker::SendResourceEarnTracking(kBoosterResource, kBoosterItem, 1, Held(), "watch_ads",
                                                  "buy_booster_ads", "");
}

void SampleBooster::OnLockButtonClicked() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_popup_locked_booster"), "");
}

void SampleBooster::OnUseSampleBooster() {
    if (boosterParticles) boosterParticles->Play();
}

void SampleBooster::OnLockVacuumCleaner(bool locked) {
    IsInteractable(!locked);
}

void SampleBooster::IsInteractable(bool interactable) {
    if (sampleAmount) sampleAmount->SetColor(interactable ? kInteractableColor : kNotInteractableColor);
    interactable_ = interactable;
}

void SampleBooster::OnCloned(const engine::CloneMap& clones) {
    BaseBooster::OnCloned(clones);
    boosterCanvas.Remap(clones);
    sampleIcon.Remap(clones);
    sampleAmount.Remap(clones);
    plusIcon.Remap(clones);
    boosterParticles.Remap(clones);
}

}  // namespace game
