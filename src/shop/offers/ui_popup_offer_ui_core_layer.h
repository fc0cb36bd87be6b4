#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/rewards/reward_item_so.h"
#include "core/multicast_delegate.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/offers/price_type.h"
#include "ui/layers/ui_popup_offer_layer.h"

namespace game {

// One item offered for gold or for a rewarded video. It buys nothing itself: it runs the offer's actions.
// A rewarded video closes its group only when this popup's own ads action asked for it (a video of
// another feature leaves it open). Main thread.
class UIPopupOfferUICoreLayer : public PopupOfferLayerBase {
public:
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> contentText;
    engine::ObjectLink<engine::Image> icon;
    engine::ObjectLink<engine::Button> goldButton;
    engine::ObjectLink<engine::Button> adsButton;
    engine::ObjectLink<engine::Text> goldPriceText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButtons", self.closeButtons);
        v.Member("titleText", self.titleText);
        v.Member("contentText", self.contentText);
        v.Member("icon", self.icon);
        v.Member("goldButton", self.goldButton);
        v.Member("adsButton", self.adsButton);
        v.Member("goldPriceText", self.goldPriceText);
    }

    // None without a configuration holder.
    static const RewardItemSO* rewardItemSO();
    // The term's text when the term is set, else the fallback.
    static std::string ResolveText(const std::string& term, const std::string& fallback);

    void SetupLayerData(PopupOfferLayerData data) override;
    void RefreshLocalizedText();
    void OnClosePopup();
    void OnGoldButtonClick();
    void OnAdsButtonClick();
    void OnVideoRewarded(double amount);
    void OnReceiveBooster(std::function<void()> onDone);
    void OnLanguageChanged(std::string language);
    // This popup's ads action asked for a video whose reward has not come.
    bool AwaitingOwnVideo() const { return awaitingOwnVideo_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void WireButtons(bool wire);
    engine::Task<void> RunCloseActionNextFrame();

    bool awaitingOwnVideo_ = false;
    MulticastDelegate<double>::Handler videoRewardedHandler_;
    MulticastDelegate<std::function<void()>>::Handler receiveBoosterHandler_;
};

}  // namespace game
