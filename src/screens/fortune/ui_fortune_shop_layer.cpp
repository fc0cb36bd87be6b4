// Sections: life cycle and subscriptions; redrawing (the top block with the reset countdown, packages,
// exchange rows, scrolling); the player's choices (free claim, rewarded ad, gems, packages, exchange);
// self-closing.
#include "screens/fortune/ui_fortune_shop_layer.h"

#include <optional>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/instantiate.h"
#include "engine/text/string_format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/fortune/fortune_token_bar.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/ad_mediation_manager.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// OnGranted is static and outlives any one screen, so the engine's static reset clears it;
// otherwise a hook set earlier would remain.
const engine::StaticResetRegistration kResetFortuneShopGrantHook{"UIFortuneShopLayer::OnGranted",
                                                                 [] { UIFortuneShopLayer::OnGranted = {}; }};

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// For example 1500 becomes x1,500.
std::string TokenAmountText(int32_t amount) {
    return engine::Format("x{0:N0}", amount);
}

}  // namespace

// --- Life cycle ---

void UIFortuneShopLayer::Awake() {
    // A list filled in the layout is kept as it is; an empty one is collected from the children,
    // inactive ones included, in the order the search returns them.
    if (iapItems.empty())
        for (UIFortuneIapItem* item : gameObject()->GetComponentsInChildren<UIFortuneIapItem>(true))
            iapItems.emplace_back().SetTarget(item);
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UIFortuneShopLayer::Close>(this));
    if (freeButton)
        freeButton->onClick().AddListener(engine::Action::Bind<&UIFortuneShopLayer::ClaimDailyFree>(this));
    if (gemButton)
        gemButton->onClick().AddListener(engine::Action::Bind<&UIFortuneShopLayer::BuyGemTokens>(this));
}

void UIFortuneShopLayer::OnDestroy() {
    StopCountdown();
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneShopLayer::Close>(this));
    if (freeButton)
        freeButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneShopLayer::ClaimDailyFree>(this));
    if (gemButton)
        gemButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneShopLayer::BuyGemTokens>(this));
}

void UIFortuneShopLayer::OnEnable() {
    Subscribe(true);
}

void UIFortuneShopLayer::OnDisable() {
    // Cleared first, so a Refresh called from here on returns early and cannot start the countdown
    // again.
    visible_ = false;
    Subscribe(false);
    StopCountdown();
}

void UIFortuneShopLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    closeButton.Remap(clones);
    freeStateText.Remap(clones);
    gemStateText.Remap(clones);
    freeRewardText.Remap(clones);
    gemRewardText.Remap(clones);
    freeLimitText.Remap(clones);
    gemLimitText.Remap(clones);
    freeButton.Remap(clones);
    gemButton.Remap(clones);
    freeLimitButton.Remap(clones);
    gemLimitButton.Remap(clones);
    freeAdsIcon.Remap(clones);
    freeNotify.Remap(clones);
    for (auto& item : iapItems) item.Remap(clones);
    exchangeContent.Remap(clones);
    exchangeTemplate.Remap(clones);
    // The clone must not share the source's countdown, since stopping one would cancel the other,
    // nor its exchange rows, which it would rebind. InitData supplies the service and the first
    // draw.
    service_.reset();
    countdown_.reset();
    exchangeRows_.clear();
    refreshing_ = false;
    visible_ = false;
    closing_ = false;
}

// Adds or removes the same five handlers. They are built once above the branch, so both directions
// use equal delegates. OnEnable and OnDisable must call this in pairs, or one change would redraw
// twice.
void UIFortuneShopLayer::Subscribe(bool subscribe) {
    const auto changed = engine::Action::Bind<&UIFortuneShopLayer::Refresh>(this);
    const auto fortuneChanged =
        engine::Delegate<FortuneType>::Bind<&UIFortuneShopLayer::HandleFortuneChanged>(this);
    const auto ended = engine::Delegate<FortuneType>::Bind<&UIFortuneShopLayer::HandleFortuneEnded>(this);
    const auto store = engine::Delegate<std::string>::Bind<&UIFortuneShopLayer::OnStoreInfoReceived>(this);
    const auto language =
        ActionSealed<std::string>::Handler::Bind<&UIFortuneShopLayer::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnFortuneDataChanged += changed;
        GameEventBus::OnFortuneChanged += fortuneChanged;
        GameEventBus::OnFortuneEnded += ended;
        GameEventBus::OnReceivePackInfoFromStore += store;
        GameEventBus::OnLanguageChanged.Register(language);
    } else {
        GameEventBus::OnFortuneDataChanged -= changed;
        GameEventBus::OnFortuneChanged -= fortuneChanged;
        GameEventBus::OnFortuneEnded -= ended;
        GameEventBus::OnReceivePackInfoFromStore -= store;
        GameEventBus::OnLanguageChanged.UnRegister(language);
    }
}

void UIFortuneShopLayer::OnStoreInfoReceived(std::string /*productId*/) {
    Refresh();
}

void UIFortuneShopLayer::OnLanguageChanged(std::string /*language*/) {
    Refresh();
}

void UIFortuneShopLayer::InitData() {
    LayerBase::InitData();
    closing_ = false;
    // Without a running service visible_ and service_ keep their values and nothing is drawn.
    if (!FortuneRuntime::TryInitialize() || !FortuneRuntime::Service) return;
    service_ = FortuneRuntime::Service;
    visible_ = true;
    Refresh();
    ScrollToTop();
}

void UIFortuneShopLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    visible_ = true;
    Refresh();
    ScrollToTop();
}

void UIFortuneShopLayer::HideLayerAsync() {
    // The reverse of ShowLayerAsync: from here data changes no longer redraw and the countdown no
    // longer ticks; showing the layer again redraws everything.
    visible_ = false;
    StopCountdown();
    LayerBase::HideLayerAsync();
}

// Cancels the token the running countdown holds, then drops it. Resetting the pointer makes
// further calls do nothing, so hiding, disabling and destroying may each call this.
void UIFortuneShopLayer::StopCountdown() {
    if (!countdown_) return;
    countdown_->Cancel();
    countdown_->Dispose();
    countdown_.reset();
}

// --- Redrawing ---

void UIFortuneShopLayer::Refresh() {
    // A request made during a redraw is dropped, not queued. The remaining tests keep a hidden,
    // disabled or closing screen from redrawing and from starting a countdown.
    if (!service_ || refreshing_ || closing_ || !visible_ || !isActiveAndEnabled()) return;
    // The service's calls below may raise the data-changed event that calls this again; a failing step
    // still ends the redraw.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing_};
    refreshing_ = true;
    RefreshFreeTokens();
    RefreshIapItems();
    RefreshExchangeItems();
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIFortuneShopLayer::RefreshFreeTokens() {
    const FortuneShopSO* shopData = service_ ? service_->GetShopData(Type()) : nullptr;
    const FortuneShopData* shop = shopData != nullptr ? shopData->Data() : nullptr;
    if (shop == nullptr) return;
    const FortuneType type = Type();
    const int freeRemaining = service_->GetFreeRemaining(type);
    // One button serves two offers. The free claim comes first, and only when it is used up is the
    // rewarded ad considered: 1 free claim left gives the free offer, 0 left and an ad check of
    // None gives the ad offer, else the button is off. The results are fields because
    // OnCountdownTick reads them between redraws.
    freeAvailable_ = freeRemaining > 0;
    adsAvailable_ = !freeAvailable_ && service_->CanClaimRewardedAd(type) == FortuneError::None;
    const int adRemaining = service_->GetRewardedAdRemaining(type);
    gemRemaining_ = service_->GetGemPurchaseRemaining(type);

    if (freeButton) freeButton->SetInteractable(freeAvailable_ || adsAvailable_);
    SetShown(freeNotify.Get(), freeAvailable_ || adsAvailable_);
    if (gemButton) gemButton->SetInteractable(gemRemaining_ > 0);
    SetShown(freeAdsIcon.Get(), adsAvailable_);
    // The ad offer shows its icon in place of the text. With neither offer the text is emptied
    // here and the next tick writes the time left.
    if (freeStateText) {
        freeStateText->gameObject()->SetActive(!adsAvailable_);
        freeStateText->SetText(freeAvailable_ ? TextUtility::GetI2(FreeTerm) : std::string{});
    }
    if (gemStateText) {
        FortuneTokenBar::ApplySpriteAsset(gemStateText.Get());
        gemStateText->SetText(engine::Format("<sprite name=gem> {0:N0}", shop->GemCost));
    }
    if (freeRewardText)
        freeRewardText->SetText(
            TokenAmountText(freeAvailable_ ? shop->FreeTokenAmount : shop->AdsTokenAmount));
    if (gemRewardText) gemRewardText->SetText(TokenAmountText(shop->GemTokenAmount));
    // The amount above and this limit follow the same rule: the free numbers while a free claim is
    // left, the ad numbers after that.
    if (freeLimitText)
        freeLimitText->SetText(freeAvailable_
                                   ? LuckySpinUIUtility::LimitText(freeRemaining, shop->FreeDailyLimit)
                                   : LuckySpinUIUtility::LimitText(adRemaining, shop->AdsDailyLimit));
    if (gemLimitText)
        gemLimitText->SetText(LuckySpinUIUtility::LimitText(gemRemaining_, shop->GemDailyLimit));
    // Limited only when both counts are used up: 0 free and 2 ads left is not limited, 0 and 0 is.
    if (freeLimitButton) freeLimitButton->SetLimited(adRemaining < 1 && freeRemaining < 1);
    if (gemLimitButton) gemLimitButton->SetLimited(gemRemaining_ < 1);
    StartCountdown();
}

void UIFortuneShopLayer::StartCountdown() {
    // Every redraw starts a new countdown, so the old one is stopped first; otherwise two would
    // write the same texts.
    StopCountdown();
    countdown_ = std::make_shared<engine::CancellationTokenSource>();
    CountDownTask(service_->GetNextDailyReset(),
                  engine::Delegate<const std::string&>::Bind<&UIFortuneShopLayer::OnCountdownTick>(this),
                  engine::Action::Bind<&UIFortuneShopLayer::OnCountdownEnd>(this), countdown_->Token(),
                  TimeDisplayFormat::HourMinuteOrMinuteSecond)
        .Forget();
}

void UIFortuneShopLayer::OnCountdownTick(const std::string& remaining) {
    // The time left takes over a state text only when nothing can be had there; otherwise the
    // label or gem price stays.
    if (!freeAvailable_ && !adsAvailable_ && freeStateText) freeStateText->SetText(remaining);
    if (gemRemaining_ == 0 && gemStateText) gemStateText->SetText(remaining);
    if (freeLimitButton) freeLimitButton->Sync();
    if (gemLimitButton) gemLimitButton->Sync();
}

// The daily counts have reached their reset, so the redraw reads them again and, through
// RefreshFreeTokens, counts down to the next reset.
void UIFortuneShopLayer::OnCountdownEnd() {
    Refresh();
}

void UIFortuneShopLayer::RefreshIapItems() {
    if (!service_) return;
    const FortuneType type = Type();
    const engine::Ref<UIFortuneShopLayer> self(this);
    for (const auto& link : iapItems) {
        UIFortuneIapItem* row = link.Get();
        if (row == nullptr) continue;
        const IAPCategory category = row->Category();
        const LuckySpinIapPackageConfig* package = service_->GetIapPackage(type, category);
        // A category without a package still gets a Setup, so the row does not keep what an
        // earlier redraw gave it.
        if (package == nullptr) {
            row->Setup(nullptr, {}, 0, false, {});
            continue;
        }
        std::string price;
        bool canPurchase = false;
        // Without a store product the price stays empty and the package cannot be bought.
        if (LuckySpinUIUtility::StoreProduct(category)) {
            if (GameEventBus::GetProductPriceByProductCategory)
                price = GameEventBus::GetProductPriceByProductCategory(category);
            canPurchase = service_->CanPurchase(type, category);
        }
        row->Setup(package, price, service_->GetIapPurchaseCount(type, package->Category), canPurchase,
                   [self](const LuckySpinIapPackageConfig& bought) {
                       if (self) self->BuyIap(bought);
                   });
    }
}

void UIFortuneShopLayer::RefreshExchangeItems() {
    if (!exchangeTemplate || !exchangeContent) return;
    exchangeTemplate->gameObject()->SetActive(false);
    const FortuneSO* wheel = service_ ? service_->GetData(Type()) : nullptr;
    const FortuneExchangeOfferList* offers = wheel != nullptr ? wheel->ExchangeOffers() : nullptr;
    const engine::Ref<UIFortuneShopLayer> self(this);
    // Rows follow the template: with the template at index 0, the first offer goes to 1 and the
    // second to 2.
    const int templateIndex = exchangeTemplate->transform()->GetSiblingIndex();
    // Counts rows in use, not offers read. For offers A, an empty slot and C, A takes row 0 and C
    // row 1, so no gap appears.
    size_t shown = 0;
    if (offers != nullptr) {
        for (const std::optional<FortuneExchangeOfferConfig>& offer : *offers) {
            if (!offer || offer->OfferId.empty()) continue;
            // Makes a row when the list is too short or the row here was destroyed. On failure
            // shown does not advance, and the next offer tries the same slot.
            if (shown == exchangeRows_.size() || !exchangeRows_[shown]) {
                UIFortuneExchangeItem* made =
                    engine::Instantiate(*exchangeTemplate.Get(), exchangeContent->transform());
                if (made == nullptr) continue;
                if (shown == exchangeRows_.size()) {
                    exchangeRows_.emplace_back(made);
                } else {
                    exchangeRows_[shown] = engine::Ref<UIFortuneExchangeItem>(made);
                }
            }
            UIFortuneExchangeItem* row = exchangeRows_[shown].Get();
            row->Setup(*service_, Type(), *offer, [self](const std::string& offerId) {
                if (self) self->Exchange(offerId);
            });
            row->gameObject()->SetActive(true);
            row->transform()->SetSiblingIndex(templateIndex + 1 + static_cast<int>(shown));
            ++shown;
        }
    }
    // Rows beyond the offers of this redraw are hidden and kept for a longer list.
    for (size_t i = shown; i < exchangeRows_.size(); ++i)
        if (exchangeRows_[i]) exchangeRows_[i]->gameObject()->SetActive(false);
}

void UIFortuneShopLayer::ScrollToTop() {
    const std::vector<engine::ScrollRect*> scrolls =
        gameObject()->GetComponentsInChildren<engine::ScrollRect>(true);
    if (scrolls.empty() || scrolls.front()->content() == nullptr) return;
    engine::ScrollRect& scroll = *scrolls.front();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll.content());
    // Leftover movement would carry the list away from the top again.
    scroll.StopMovement();
    scroll.SetVerticalNormalizedPosition(1.0f);
}

// --- The player's choices ---

void UIFortuneShopLayer::ShowOutcome(FortuneError error, std::string_view source, const RewardList& rewards,
                                     engine::Action rewardChangedAction) const {
    // A refusal ends here, so OnGranted and the reward display run for real grants only.
    if (error != FortuneError::None) {
        LuckySpinUIUtility::ShowError(error);
        return;
    }
    if (OnGranted) OnGranted(Type(), source, rewards);
    LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(rewardChangedAction));
}

void UIFortuneShopLayer::ClaimDailyFree() {
    if (!service_) return;
    // The same button leads to the ad once the free claims are gone; the count is read afresh,
    // since the drawn state may be old.
    if (service_->GetFreeRemaining(Type()) < 1) {
        WatchRewardedAd();
        return;
    }
    RewardList rewards;
    engine::Action action;
    const FortuneError error = service_->ClaimDailyFree(Type(), rewards, action);
    ShowOutcome(error, "free", rewards, std::move(action));
    Refresh();
}

void UIFortuneShopLayer::WatchRewardedAd() {
    if (!service_) return;
    const FortuneType type = Type();
    if (const FortuneError check = service_->CanClaimRewardedAd(type); check != FortuneError::None) {
        LuckySpinUIUtility::ShowError(check);
        return;
    }
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads == nullptr) return;
    const FortuneShopData* shop = service_->Shop(type);
    const std::string placement = shop != nullptr ? shop->AdsPlacement : std::string();
    // The reward is the service's: it is granted even when the screen went away while the ad played.
    const std::shared_ptr<FortuneService> service = service_;
    const engine::Ref<UIFortuneShopLayer> self(this);
    // Captures the type by value, because Type is virtual and the screen may be gone by then. That
    // is also why ShowOutcome, a member, is not used and its steps are repeated here; only the
    // redraw needs the screen.
    const engine::Action rewarded = engine::Action::Closure([service, self, type] {
        RewardList rewards;
        engine::Action action;
        const FortuneError error = service->GrantRewardedAd(type, rewards, action);
        if (error != FortuneError::None) {
            LuckySpinUIUtility::ShowError(error);
        } else {
            if (OnGranted) OnGranted(type, "ad", rewards);
            LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
        }
        if (self) self->Refresh();
    });
    const engine::Action closed = engine::Action::Closure([] { UserBehaviorTracker::ResumeLiveopsClock(); });
    // The clock is paused before the request, so the closed callback cannot run ahead of the
    // pause. A refused request resumes it here instead.
    UserBehaviorTracker::PauseLiveopsClock();
    if (!ads->TryRequestShowRewardedVideo(placement, rewarded, closed)) {
        UserBehaviorTracker::ResumeLiveopsClock();
        LuckySpinUIUtility::ShowFeedback(AdsNotAvailable);
    }
}

void UIFortuneShopLayer::BuyGemTokens() {
    if (!service_) return;
    RewardList rewards;
    engine::Action action;
    const FortuneError error = service_->BuyGemTokens(Type(), rewards, action);
    // Too few gems leads to the shop layer in place of an error message; all other results take
    // the usual path.
    if (error == FortuneError::NotEnoughGem) {
        if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowShopLayer();
    } else {
        ShowOutcome(error, "gem", rewards, std::move(action));
    }
    Refresh();
}

void UIFortuneShopLayer::BuyIap(const LuckySpinIapPackageConfig& package) {
    // The row may have been drawn before the last purchase or data change, so the right to buy is
    // tested again.
    if (!service_ || !service_->CanPurchase(Type(), package.Category)) return;
    const std::optional<IAPProduct> product = LuckySpinUIUtility::StoreProduct(package.Category);
    if (product && !product->ProductID.empty()) {
        // Only raises the purchase request; nothing is granted or redrawn here.
        GameEventBus::OnBuyProduct.Invoke(product->ProductID, PurchaseSource);
        return;
    }
    LuckySpinUIUtility::ShowFeedback(ProductNotConfigured);
}

void UIFortuneShopLayer::Exchange(const std::string& offerId) {
    if (!service_) return;
    RewardList rewards;
    engine::Action action;
    const FortuneError error = service_->Exchange(Type(), offerId, rewards, action);
    ShowOutcome(error, "exchange", rewards, std::move(action));
    Refresh();
}

// --- Self-closing ---

void UIFortuneShopLayer::HandleFortuneChanged(FortuneType type) {
    // The event names the wheel that is now current; any other than this screen's means it was
    // replaced.
    if (type != Type()) BeginClose();
}

void UIFortuneShopLayer::HandleFortuneEnded(FortuneType type) {
    if (type == Type()) BeginClose();
}

void UIFortuneShopLayer::BeginClose() {
    // A screen off the stack returns without setting closing_, so it can still close itself later;
    // once set, the flag blocks Refresh and a second close until InitData clears it.
    if (closing_ || !IsActive()) return;
    closing_ = true;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->CloseFortuneGroups(Type(), {});
}

void UIFortuneShopLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace game
