#pragma once

#include <functional>
#include <string>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/fortune/ui_fortune_limit_button.h"

namespace game {

// One real-money package row of a Fortune shop, sold under the store category its layout names: the
// package's title, the spin tokens and gems its store product grants, the store's price ("--" while
// unknown), the purchases left in the session and the buy button, with its limit look once sold out. The
// shop decides what may be bought; the row shows it and hands presses back. Main thread only.
class UIFortuneIapItem : public engine::Behaviour {
public:
    static constexpr const char* UnknownPrice = "--";

    using BuyCallback = std::function<void(const LuckySpinIapPackageConfig& package)>;

    IAPCategory category = IAPCategory::None;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> rewardText;
    engine::ObjectLink<engine::Text> gemRewardText;
    engine::ObjectLink<engine::Text> priceText;
    engine::ObjectLink<engine::Text> limitText;
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<UIFortuneLimitButton> limitButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("category", self.category);
        v.Member("titleText", self.titleText);
        v.Member("rewardText", self.rewardText);
        v.Member("gemRewardText", self.gemRewardText);
        v.Member("priceText", self.priceText);
        v.Member("limitText", self.limitText);
        v.Member("buyButton", self.buyButton);
        v.Member("limitButton", self.limitButton);
    }

    IAPCategory Category() const { return category; }
    bool HasPackage() const { return hasPackage_; }

    // Without a package: no limit line, the button off and not limited; the other texts keep what they
    // showed.
    void Setup(const LuckySpinIapPackageConfig* package, const std::string& price, int purchased,
               bool canPurchase, BuyCallback onBuy);
    // The buy callback with the package shown, when both are set.
    void Buy();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    LuckySpinIapPackageConfig package_ = {};
    bool hasPackage_ = false;
    BuyCallback onBuy_;
};

}  // namespace game
