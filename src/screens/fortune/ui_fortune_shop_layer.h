#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fortune_type.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/fortune/service/fortune_results.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/fortune/ui_fortune_exchange_item.h"
#include "screens/fortune/ui_fortune_iap_item.h"
#include "screens/fortune/ui_fortune_limit_button.h"
#include "ui/layers/layer_base.h"

namespace game {

class FortuneService;

// The shop of a Fortune wheel: the daily free claim (then rewarded ads), the daily gem purchase, the
// real-money packages and the wheel's exchange offers, with a countdown to the daily reset at midnight UTC
// on a used source. Every limit and grant is the service's; the screen shows the state, forwards the
// player's choice and shows the outcome (a refusal by its error's name). It redraws while shown, on the
// Fortune data, the store's package information and the language, and closes with the wheel's other
// screens once its wheel ends or another takes its place. One subclass per wheel fixes Type. Main thread
// only.
class UIFortuneShopLayer : public LayerBase {
public:
    static constexpr const char* FreeTerm = "free";
    static constexpr const char* ProductNotConfigured = "Product is not configured";
    static constexpr const char* AdsNotAvailable = "Ads are not available";
    static constexpr const char* PurchaseSource = "fortune_spin";

    // Told of every grant the shop made: its wheel, the source ("free", "ad", "gem" or "exchange") and the
    // rewards; the job's report sets it.
    static inline std::function<void(FortuneType, std::string_view source, const RewardList& rewards)>
        OnGranted;

    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Text> freeStateText;
    engine::ObjectLink<engine::Text> gemStateText;
    engine::ObjectLink<engine::Text> freeRewardText;
    engine::ObjectLink<engine::Text> gemRewardText;
    engine::ObjectLink<engine::Text> freeLimitText;
    engine::ObjectLink<engine::Text> gemLimitText;
    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::Button> gemButton;
    engine::ObjectLink<UIFortuneLimitButton> freeLimitButton;
    engine::ObjectLink<UIFortuneLimitButton> gemLimitButton;
    engine::ObjectLink<engine::GameObject> freeAdsIcon;
    engine::ObjectLink<engine::GameObject> freeNotify;
    std::vector<engine::ObjectLink<UIFortuneIapItem>> iapItems;
    engine::ObjectLink<engine::RectTransform> exchangeContent;
    engine::ObjectLink<UIFortuneExchangeItem> exchangeTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButton", self.closeButton);
        v.Member("freeStateText", self.freeStateText);
        v.Member("gemStateText", self.gemStateText);
        v.Member("freeRewardText", self.freeRewardText);
        v.Member("gemRewardText", self.gemRewardText);
        v.Member("freeLimitText", self.freeLimitText);
        v.Member("gemLimitText", self.gemLimitText);
        v.Member("freeButton", self.freeButton);
        v.Member("gemButton", self.gemButton);
        v.Member("freeLimitButton", self.freeLimitButton);
        v.Member("gemLimitButton", self.gemLimitButton);
        v.Member("freeAdsIcon", self.freeAdsIcon);
        v.Member("freeNotify", self.freeNotify);
        v.Member("iapItems", self.iapItems);
        v.Member("exchangeContent", self.exchangeContent);
        v.Member("exchangeTemplate", self.exchangeTemplate);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    virtual FortuneType Type() const = 0;

    // Redraws everything; nothing without a service, inside another redraw, while closing or not shown.
    void Refresh();
    // The free and gem buttons with their limits, and the reset countdown.
    void RefreshFreeTokens();
    void RefreshIapItems();
    // One row per offer of the wheel, made from the template and reused; the rest hidden.
    void RefreshExchangeItems();
    // The first scroll view under the layer, laid out at once and at its top.
    void ScrollToTop();
    // The free button: the daily free claim, or the rewarded ad once the free claims are used.
    void ClaimDailyFree();
    // The ad's reward is granted by the service even when it lands after the screen went away.
    void WatchRewardedAd();
    // The gem button; too few gems open the main shop instead of feedback.
    void BuyGemTokens();
    // Starts the store purchase of the package's product; the purchase flow grants and counts it.
    void BuyIap(const LuckySpinIapPackageConfig& package);
    void Exchange(const std::string& offerId);
    void OnStoreInfoReceived(std::string productId);
    void OnLanguageChanged(std::string language);
    // Another wheel became current: the screen closes.
    void HandleFortuneChanged(FortuneType type);
    // This screen's wheel ended: the screen closes.
    void HandleFortuneEnded(FortuneType type);
    // Once: asks the layer manager to close every open screen of this wheel.
    void BeginClose();
    void Close();

    bool IsClosing() const { return closing_; }
    bool HasService() const { return service_ != nullptr; }
    bool CountdownRunning() const { return countdown_ != nullptr; }
    const std::vector<engine::Ref<UIFortuneExchangeItem>>& ExchangeRows() const { return exchangeRows_; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit UIFortuneShopLayer(LayerType layerType) : LayerBase(layerType) {}

private:
    void Subscribe(bool subscribe);
    void StartCountdown();
    void OnCountdownTick(const std::string& remaining);
    void OnCountdownEnd();
    void StopCountdown();
    // Feedback for a refusal; the popup of the rewards, told to OnGranted, for a grant.
    void ShowOutcome(FortuneError error, std::string_view source, const RewardList& rewards,
                     engine::Action rewardChangedAction) const;

    std::shared_ptr<FortuneService> service_;
    std::shared_ptr<engine::CancellationTokenSource> countdown_;
    std::vector<engine::Ref<UIFortuneExchangeItem>> exchangeRows_;
    bool refreshing_ = false;
    bool visible_ = false;
    bool closing_ = false;
    // What the last redraw of the top block found, for the countdown's ticks.
    bool freeAvailable_ = false;
    bool adsAvailable_ = false;
    int gemRemaining_ = 0;
};

class UIEquipmentFortuneShopLayer final : public UIFortuneShopLayer {
public:
    UIEquipmentFortuneShopLayer() : UIFortuneShopLayer(LayerType::FortuneEquipmentShopLayer) {}
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class UIPetFortuneShopLayer final : public UIFortuneShopLayer {
public:
    UIPetFortuneShopLayer() : UIFortuneShopLayer(LayerType::FortunePetShopLayer) {}
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
