#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/lucky_spin/ui_lucky_spin_exchange_item.h"
#include "screens/lucky_spin/ui_lucky_spin_iap_item.h"
#include "ui/layers/layer_base.h"

namespace game {

class LuckySpinService;

// The Lucky Spin shop: the ways to spin tokens (the daily free claim, then rewarded ads, a gem purchase,
// the store packages) and the current wheel's exchange offers, with a countdown to the daily reset at
// midnight UTC. Every limit and grant is the service's; the screen shows the state, forwards the player's
// choice and shows the outcome (a failing service call by its error's name). It redraws while shown, on
// the Lucky Spin data, the store's package information and the language. Main thread only.
class UILuckySpinShopLayer : public LayerBase {
public:
    static constexpr const char* FreeTerm = "free";
    static constexpr const char* ProductNotConfigured = "Product is not configured";
    static constexpr const char* AdsNotAvailable = "Ads are not available";
    static constexpr const char* PurchaseSource = "lucky_spin";

    UILuckySpinShopLayer() : LayerBase(LayerType::LuckySpinShopLayer) {}

    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> freeStateText;
    engine::ObjectLink<engine::Text> gemStateText;
    engine::ObjectLink<engine::Text> freeRewardText;
    engine::ObjectLink<engine::Text> gemRewardText;
    engine::ObjectLink<engine::Text> freeLimitText;
    engine::ObjectLink<engine::Text> gemLimitText;
    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::Button> gemButton;
    engine::ObjectLink<engine::GameObject> freeAdsIcon;
    engine::ObjectLink<engine::GameObject> freeNotify;
    std::vector<engine::ObjectLink<UILuckySpinIapItem>> iapItems;
    std::vector<engine::ObjectLink<engine::GameObject>> heroExchangeSections;
    std::vector<engine::ObjectLink<engine::GameObject>> mountExchangeSections;
    std::vector<engine::ObjectLink<UILuckySpinExchangeItem>> exchangeItems;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("freeStateText", self.freeStateText);
        v.Member("gemStateText", self.gemStateText);
        v.Member("freeRewardText", self.freeRewardText);
        v.Member("gemRewardText", self.gemRewardText);
        v.Member("freeLimitText", self.freeLimitText);
        v.Member("gemLimitText", self.gemLimitText);
        v.Member("freeButton", self.freeButton);
        v.Member("gemButton", self.gemButton);
        v.Member("freeAdsIcon", self.freeAdsIcon);
        v.Member("freeNotify", self.freeNotify);
        v.Member("iapItems", self.iapItems);
        v.Member("heroExchangeSections", self.heroExchangeSections);
        v.Member("mountExchangeSections", self.mountExchangeSections);
        v.Member("exchangeItems", self.exchangeItems);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;

    // Redraws everything; nothing without a service, inside another redraw, or while not shown.
    void Refresh();
    void RefreshFreeTokens();
    void RefreshIapItems();
    // The first scroll view under the layer, laid out at once and at its top.
    void ScrollToTop();
    // The free button: the daily free claim, or the rewarded ad once the free claims are used.
    void ClaimDailyFree();
    void WatchRewardedAd();
    // The gem button; too few gems open the main shop instead of feedback.
    void BuyGemTokens();
    // Starts the store purchase of the package's product; the purchase flow grants and counts it.
    void BuyIap(const LuckySpinIapPackageConfig& package);
    void Exchange(const std::string& wheelId, const std::string& offerId);
    // "<color=#FFFF00>N</color> FREE", a line break and "SPIN TOKEN"; without isFree
    // "<color=#FFFF00>N</color> SPIN TOKEN". Nothing without a text.
    static void RefreshTokenRewardText(engine::Text* text, int amount, bool isFree);

    // The end of the running reset countdown; the minimum date-time when none runs.
    engine::DateTime ResetCountdownEnd() const { return countdownEnd_; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Subscribe(bool subscribe);
    void OnStoreInfoReceived(std::string productId);
    void OnLanguageChanged(std::string language);
    void RefreshExchange();
    void StartResetCountdown();
    void OnResetCountdownTick(const std::string& remaining);
    void OnResetCountdownEnd();
    static void StopCountdown(std::shared_ptr<engine::CancellationTokenSource>& source);

    std::shared_ptr<LuckySpinService> service_;
    std::shared_ptr<engine::CancellationTokenSource> resetCountdown_;
    engine::DateTime countdownEnd_ = {};
    bool refreshing_ = false;
    bool shown_ = false;
    // What the last redraw found, for the countdown's ticks.
    bool freeAvailable_ = false;
    bool adsAvailable_ = false;
    int gemsRemaining_ = 0;
};

}  // namespace game
