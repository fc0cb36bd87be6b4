// Sections: life cycle and subscriptions; redrawing (token sources with the reset countdown, packages,
// exchange rows, scrolling); the player's choices (free claim, rewarded ad, gems, packages, exchange).
#include "screens/lucky_spin/ui_lucky_spin_shop_layer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "data/data_manager.h"
#include "engine/text/string_format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_reward_values.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/ad_mediation_manager.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Takes null because callers pass the target of a link that may be unset.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// --- Life cycle ---

void UILuckySpinShopLayer::Awake() {
    // Only a list left empty is filled from the children, inactive ones included; links already
    // assigned keep their choice and order.
    if (iapItems.empty())
        for (UILuckySpinIapItem* item : gameObject()->GetComponentsInChildren<UILuckySpinIapItem>(true))
            iapItems.emplace_back().SetTarget(item);
    // One listener serves both uses of this button: ClaimDailyFree goes on to the rewarded ad by
    // itself once the free claims are used up.
    if (freeButton)
        freeButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinShopLayer::ClaimDailyFree>(this));
    if (gemButton)
        gemButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinShopLayer::BuyGemTokens>(this));
}

// Cancels the countdown, whose callbacks are bound to this object, and takes off the listeners
// with the same bindings Awake added.
void UILuckySpinShopLayer::OnDestroy() {
    StopCountdown(resetCountdown_);
    if (freeButton)
        freeButton->onClick().RemoveListener(
            engine::Action::Bind<&UILuckySpinShopLayer::ClaimDailyFree>(this));
    if (gemButton)
        gemButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinShopLayer::BuyGemTokens>(this));
}

// Subscribing here and unsubscribing in OnDisable keeps each handler registered once, however
// often the layer is switched on and off.
void UILuckySpinShopLayer::OnEnable() {
    Subscribe(true);
}

// With shown_ cleared, enabling the layer again does not redraw it until InitData or
// ShowLayerAsync sets the flag.
void UILuckySpinShopLayer::OnDisable() {
    shown_ = false;
    Subscribe(false);
    StopCountdown(resetCountdown_);
}

// Each link, including those inside the lists, has to be remapped, or the clone would draw into
// the rows of the layer it came from. Run-time state is reset, so the clone needs its own InitData
// before it shows anything.
void UILuckySpinShopLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    titleText.Remap(clones);
    freeStateText.Remap(clones);
    gemStateText.Remap(clones);
    freeRewardText.Remap(clones);
    gemRewardText.Remap(clones);
    freeLimitText.Remap(clones);
    gemLimitText.Remap(clones);
    freeButton.Remap(clones);
    gemButton.Remap(clones);
    freeAdsIcon.Remap(clones);
    freeNotify.Remap(clones);
    for (auto& item : iapItems) item.Remap(clones);
    for (auto& section : heroExchangeSections) section.Remap(clones);
    for (auto& section : mountExchangeSections) section.Remap(clones);
    for (auto& item : exchangeItems) item.Remap(clones);
    service_.reset();
    // Let go without Cancel(), which would also end the countdown of another holder of this
    // source.
    resetCountdown_.reset();
    countdownEnd_ = {};
    refreshing_ = false;
    shown_ = false;
}

// Add and remove use the same three bindings, so a new event must go into both branches. The store
// and language events carry a string and therefore have handlers of their own, which end in
// Refresh too.
void UILuckySpinShopLayer::Subscribe(bool subscribe) {
    const auto changed = engine::Action::Bind<&UILuckySpinShopLayer::Refresh>(this);
    const auto store = engine::Delegate<std::string>::Bind<&UILuckySpinShopLayer::OnStoreInfoReceived>(this);
    const auto language =
        ActionSealed<std::string>::Handler::Bind<&UILuckySpinShopLayer::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnLuckySpinDataChanged += changed;
        GameEventBus::OnReceivePackInfoFromStore += store;
        GameEventBus::OnLanguageChanged.Register(language);
    } else {
        GameEventBus::OnLuckySpinDataChanged -= changed;
        GameEventBus::OnReceivePackInfoFromStore -= store;
        GameEventBus::OnLanguageChanged.UnRegister(language);
    }
}

// The product is ignored: store data can change the price and availability of a package row, and a
// redraw covers them all.
void UILuckySpinShopLayer::OnStoreInfoReceived(std::string /*productId*/) {
    Refresh();
}

// Texts are looked up in the current language while drawing, so a new language needs a full
// redraw.
void UILuckySpinShopLayer::OnLanguageChanged(std::string /*language*/) {
    Refresh();
}

// The service and shown_ must be set before Refresh, which returns without them. If the runtime
// cannot be initialized, nothing is drawn.
void UILuckySpinShopLayer::InitData() {
    LayerBase::InitData();
    if (!LuckySpinRuntime::TryInitialize()) return;
    service_ = LuckySpinRuntime::Service();
    shown_ = true;
    Refresh();
    ScrollToTop();
}

// Uses the service InitData took; the redraw also starts the reset countdown that HideLayerAsync
// stopped.
void UILuckySpinShopLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    shown_ = true;
    Refresh();
    ScrollToTop();
}

// shown_ goes first, so an event during hiding cannot redraw the layer and bring the countdown
// back.
void UILuckySpinShopLayer::HideLayerAsync() {
    shown_ = false;
    StopCountdown(resetCountdown_);
    LayerBase::HideLayerAsync();
}

// Does nothing without a source, so the hide, disable and destroy paths may all call it in turn.
void UILuckySpinShopLayer::StopCountdown(std::shared_ptr<engine::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source.reset();
}

// --- Redrawing ---

void UILuckySpinShopLayer::Refresh() {
    // The test for refreshing_ stands before the guard, so a nested call leaves the outer call's
    // flag set.
    if (!service_ || refreshing_ || !shown_ || !isActiveAndEnabled()) return;
    // The service's calls below may raise the data-changed event that calls this again.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing_};
    refreshing_ = true;
    // The session is brought up to date before anything is read from it; without one the screen
    // keeps what it showed, and the guard still clears the flag.
    if (!service_->EnsureCurrentSession(false)) return;
    RefreshFreeTokens();
    RefreshIapItems();
    RefreshExchange();
    // Comes after the three parts because they switch rows and sections on and off, which changes
    // the layout.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Works out what the free and gem buttons offer and keeps it in freeAvailable_, adsAvailable_ and
// gemsRemaining_, which the countdown ticks read later. Free claims come before ads: with a limit
// of 1 and no claim yet the button is free; after that claim it offers an ad if the service allows
// one; otherwise it is off and its label shows the time left.
void UILuckySpinShopLayer::RefreshFreeTokens() {
    const LuckySpinSaveData* data = service_ ? service_->SaveData() : nullptr;
    if (data == nullptr || !service_->Config()) return;
    const LuckySpinConfigSO& config = *service_->Config();
    const LuckySpinDailyShopSaveData& shop = *data->DailyShopData;
    freeAvailable_ = shop.DailyFreeClaimCount < config.DailyFree.DailyClaimLimit;
    adsAvailable_ = !freeAvailable_ && service_->CanClaimRewardedAd() == LuckySpinError::None;
    // Never below zero: a limit of 3 with 5 purchases on record gives 0, not -2, in the limit
    // text.
    gemsRemaining_ = std::max(0, config.GemPurchase.DailyPurchaseLimit - shop.GemPurchaseCount);

    if (freeButton) freeButton->SetInteractable(freeAvailable_ || adsAvailable_);
    SetShown(freeNotify.Get(), freeAvailable_);
    if (gemButton) gemButton->SetInteractable(gemsRemaining_ > 0);
    SetShown(freeAdsIcon.Get(), adsAvailable_);
    // The ad icon takes the label's place while an ad is on offer. With neither a free claim nor
    // an ad the label is shown empty, and the countdown tick fills it.
    if (freeStateText) {
        freeStateText->gameObject()->SetActive(!adsAvailable_);
        freeStateText->SetText(freeAvailable_ ? TextUtility::GetI2(FreeTerm) : std::string{});
    }
    // The cost is written even when no purchase is left; the next tick then replaces it with the
    // remaining time. Rich text is needed for the sprite tag.
    if (gemStateText) {
        gemStateText->SetRichText(true);
        gemStateText->SetText(engine::Format("<sprite name=gem> {0:N0}", config.GemPurchase.GemCost));
    }
    // Shows the limit of whatever the button offers now. With one free claim a day and none used
    // it is 1 of 1; once that is used, an ad limit of 5 with 2 watched gives 3 of 5.
    if (freeLimitText)
        freeLimitText->SetText(
            freeAvailable_
                ? LuckySpinUIUtility::LimitText(config.DailyFree.DailyClaimLimit - shop.DailyFreeClaimCount,
                                                config.DailyFree.DailyClaimLimit)
                : LuckySpinUIUtility::LimitText(
                      config.RewardedAds.DailyWatchLimit - shop.RewardedAdClaimCount,
                      config.RewardedAds.DailyWatchLimit));
    if (gemLimitText)
        gemLimitText->SetText(
            LuckySpinUIUtility::LimitText(gemsRemaining_, config.GemPurchase.DailyPurchaseLimit));
    // Started last, because its ticks depend on the three values set above.
    StartResetCountdown();
}

// Runs at the end of each redraw and replaces the countdown before it, so at most one is writing
// to the labels. Date() drops the time of day: at 23:30 UTC the end is 30 minutes away, at exactly
// 00:00 a full day.
void UILuckySpinShopLayer::StartResetCountdown() {
    StopCountdown(resetCountdown_);
    // The daily limits restart at the next midnight UTC.
    countdownEnd_ = engine::DateTime::UtcNow().Date().AddDays(1);
    resetCountdown_ = std::make_shared<engine::CancellationTokenSource>();
    CountDownTask(
        countdownEnd_,
        engine::Delegate<const std::string&>::Bind<&UILuckySpinShopLayer::OnResetCountdownTick>(this),
        engine::Action::Bind<&UILuckySpinShopLayer::OnResetCountdownEnd>(this), resetCountdown_->Token(),
        TimeDisplayFormat::Standard)
        .Forget();
}

// Writes the remaining time only where nothing is on offer, so it never covers the free label or a
// gem cost that can still be paid.
void UILuckySpinShopLayer::OnResetCountdownTick(const std::string& remaining) {
    if (!freeAvailable_ && !adsAvailable_ && freeStateText) freeStateText->SetText(remaining);
    if (gemsRemaining_ <= 0 && gemStateText) gemStateText->SetText(remaining);
}

// The redraw reads the counts again and starts the countdown to the following midnight.
void UILuckySpinShopLayer::OnResetCountdownEnd() {
    Refresh();
}

// Each row names its category, and the package, price and purchase count are looked up by it; the
// order of the rows therefore does not matter.
void UILuckySpinShopLayer::RefreshIapItems() {
    if (!service_ || !service_->Config()) return;
    // The callbacks outlive this call, so they hold a reference they can test rather than a bare
    // this.
    const engine::Ref<UILuckySpinShopLayer> self(this);
    for (const auto& link : iapItems) {
        UILuckySpinIapItem* row = link.Get();
        if (row == nullptr) continue;
        const IAPCategory category = row->Category();
        const LuckySpinIapPackageConfig* package = service_->Config()->GetIapPackage(category);
        // A row whose category has no package in the config is set up empty, so that it does not
        // keep an earlier package and callback.
        if (package == nullptr) {
            row->Setup(nullptr, {}, 0, false, {});
            continue;
        }
        // Without a store product the row gets an empty price and cannot be bought, whatever the
        // service would say.
        std::string price;
        bool canPurchase = false;
        if (LuckySpinUIUtility::StoreProduct(category)) {
            // The price source is a hook that may not be set; the price then stays empty while the
            // purchase check still counts.
            if (GameEventBus::GetProductPriceByProductCategory)
                price = GameEventBus::GetProductPriceByProductCategory(category);
            canPurchase = service_->CanPurchase(category);
        }
        row->Setup(package, price, service_->GetIapPurchaseCount(category), canPurchase,
                   [self](const LuckySpinIapPackageConfig& bought) {
                       if (self) self->BuyIap(bought);
                   });
    }
}

// Matches the fixed rows of the layout to the current wheel's offers. The wheel's token type picks
// the hero or the mount sections; without a wheel the type is None, so both kinds of section and
// all the rows are hidden.
void UILuckySpinShopLayer::RefreshExchange() {
    const LuckySpinWheelPtr wheel = service_ ? service_->CurrentWheel() : nullptr;
    const RewardType token = wheel ? wheel->ExchangeTokenType : RewardType::None;
    for (const auto& section : heroExchangeSections)
        SetShown(section.Get(), token == RewardType::EquipmentToken);
    for (const auto& section : mountExchangeSections) SetShown(section.Get(), token == RewardType::PetToken);
    const engine::Ref<UILuckySpinShopLayer> self(this);
    for (const auto& link : exchangeItems) {
        UILuckySpinExchangeItem* row = link.Get();
        if (row == nullptr) continue;
        const LuckySpinExchangeOfferConfig* offer = nullptr;
        // Entries may be empty, hence the test before reading one. If two offers share a layout
        // type, the first is shown.
        if (wheel)
            for (const std::optional<LuckySpinExchangeOfferConfig>& entry : wheel->ExchangeOffers)
                if (entry && entry->LayoutPackType == row->LayoutPackType()) {
                    offer = &*entry;
                    break;
                }
        row->gameObject()->SetActive(offer != nullptr);
        if (offer == nullptr) continue;
        // There is an offer only with a wheel and a wheel only with a service, so service_ is not
        // null here. The callback gets ids, not the offer, so the click does not depend on a
        // pointer from this redraw.
        row->Setup(*service_, *offer, [self](const std::string& wheelId, const std::string& offerId) {
            if (self) self->Exchange(wheelId, offerId);
        });
    }
}

// Moves only the first scroll view that has content, then returns. The layout is rebuilt first so
// that the position applies to the current height, and movement is stopped so that it stays there.
void UILuckySpinShopLayer::ScrollToTop() {
    for (engine::ScrollRect* scroll : gameObject()->GetComponentsInChildren<engine::ScrollRect>(true)) {
        engine::RectTransform* content = scroll->content();
        if (content == nullptr) continue;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
}

// Rich text must be on for the colour tag. An amount of 5 gives a yellow 5 before "SPIN TOKEN",
// with "FREE" and a line break between them when isFree is set.
void UILuckySpinShopLayer::RefreshTokenRewardText(engine::Text* text, int amount, bool isFree) {
    if (text == nullptr) return;
    text->SetRichText(true);
    text->SetText(isFree ? engine::Format("<color=#FFFF00>{0}</color> FREE\nSPIN TOKEN", amount)
                         : engine::Format("<color=#FFFF00>{0}</color> SPIN TOKEN", amount));
}

// --- The player's choices ---

void UILuckySpinShopLayer::ClaimDailyFree() {
    // The session is brought up to date first, so the claim count tested next is not one left from
    // an earlier redraw.
    if (!service_ || !service_->EnsureCurrentSession(true)) return;
    if (service_->SaveData()->DailyShopData->DailyFreeClaimCount >=
        service_->Config()->DailyFree.DailyClaimLimit) {
        // The free claims are used up, so the same click asks for the ad. WatchRewardedAd does its
        // own checks and redraws once the reward is handled.
        WatchRewardedAd();
        return;
    }
    RewardList rewards;
    engine::Action action;
    const LuckySpinError error = service_->ClaimDailyFree(rewards, action);
    if (error != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(error);
    } else {
        const std::vector<RewardItem> values = LuckySpinRewardValues(rewards);
        UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::DailyFree);
        // Comes after the tracking because the action is moved away here.
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
    }
    Refresh();
}

void UILuckySpinShopLayer::WatchRewardedAd() {
    if (!service_) return;
    // Asked before the ad starts, so the player does not watch one that would earn nothing. The
    // grant after the ad reports its own error, as things may have changed meanwhile.
    if (const LuckySpinError check = service_->CanClaimRewardedAd(); check != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(check);
        return;
    }
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads == nullptr) return;
    // The reward is the service's: it is granted even when the screen went away while the ad played.
    const std::shared_ptr<LuckySpinService> service = service_;
    const engine::Ref<UILuckySpinShopLayer> self(this);
    const engine::Action rewarded = engine::Action::Closure([service, self] {
        RewardList rewards;
        engine::Action action;
        const LuckySpinError error = service->GrantRewardedAd(rewards, action);
        if (error != LuckySpinError::None) {
            LuckySpinUIUtility::ShowError(error);
        } else {
            const std::vector<RewardItem> values = LuckySpinRewardValues(rewards);
            UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::Ads);
            LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
        }
        // Only the redraw needs the screen, so it is the one step that depends on it still being
        // there.
        if (self) self->Refresh();
    });
    // A false result means the request was not taken, and the player is told that no ad is
    // available.
    if (!ads->TryRequestShowRewardedVideo(service_->Config()->RewardedAds.Placement, rewarded, {}))
        LuckySpinUIUtility::ShowFeedback(AdsNotAvailable);
}

void UILuckySpinShopLayer::BuyGemTokens() {
    if (!service_) return;
    // Read before the purchase because buying lowers it: with 2000 gems and a cost of 500 the
    // tracking reports 2000, while a later reading would give 1500.
    const int gemsBefore = DataManager::GetResourceAmount(ResourceTypes::Gem);
    RewardList rewards;
    engine::Action action;
    const LuckySpinError error = service_->BuyGemTokens(rewards, action);
    // Too few gems leads to the shop layer instead of an error message; other errors are shown as
    // they are.
    if (error == LuckySpinError::NotEnoughGem) {
        if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowShopLayer();
    } else if (error != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(error);
    } else {
        UserBehaviorTracker::SendLuckySpinGemSpendTracking(gemsBefore);
        const std::vector<RewardItem> values = LuckySpinRewardValues(rewards);
        UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::GemPurchase);
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
    }
    Refresh();
}

// Only starts the store purchase; nothing is granted or redrawn here. CanPurchase is asked again
// because the row may have been drawn before the limit was reached.
void UILuckySpinShopLayer::BuyIap(const LuckySpinIapPackageConfig& package) {
    if (!service_ || !service_->CanPurchase(package.Category)) return;
    // Both a known product and a product id are needed to start the purchase; if either is
    // missing, the player gets the feedback below.
    const std::optional<IAPProduct> product = LuckySpinUIUtility::StoreProduct(package.Category);
    if (product && !product->ProductID.empty()) {
        GameEventBus::OnBuyProduct.Invoke(product->ProductID, PurchaseSource);
        return;
    }
    LuckySpinUIUtility::ShowFeedback(ProductNotConfigured);
}

// The service looks the offer up by its ids and decides whether it can be exchanged. Rewards are
// tracked and shown only on success.
void UILuckySpinShopLayer::Exchange(const std::string& wheelId, const std::string& offerId) {
    if (!service_) return;
    RewardList rewards;
    engine::Action action;
    const LuckySpinError error = service_->Exchange(wheelId, offerId, rewards, action);
    if (error != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(error);
    } else {
        const std::vector<RewardItem> values = LuckySpinRewardValues(rewards);
        UserBehaviorTracker::SendLuckySpinExchangeEconomyTracking(offerId, &values);
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
    }
    // Redraws after a refusal too, so that the rows match what the service now holds.
    Refresh();
}

}  // namespace game
