#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

class LuckySpinService;

// Which exchange token a row's offer costs: equipment tokens (Hero) or pet tokens (Mount).
enum class LuckySpinExchangeType : int32_t { Hero = 0, Mount = 1 };

// One exchange offer of the Lucky Spin shop, at its place of the layout: the price in the wheel's exchange
// token (red while the player cannot pay it), the count of each reward and the exchange button, on only
// when the service would exchange now. Main thread only.
class UILuckySpinExchangeItem : public engine::Behaviour {
public:
    static constexpr engine::Vector4 kAffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector4 kUnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

    using ExchangeCallback = std::function<void(const std::string& wheelId, const std::string& offerId)>;

    LuckySpinExchangeLayout layoutPackType = LuckySpinExchangeLayout::None;
    engine::ObjectLink<engine::Button> exchangeButton;
    engine::ObjectLink<engine::Text> priceText;
    engine::ObjectLink<engine::Image> priceIcon;
    engine::ObjectLink<engine::Text> titleText;
    std::vector<engine::ObjectLink<engine::Text>> rewardAmountTexts;
    engine::ObjectLink<engine::Text> purchaseCountText;
    engine::ObjectLink<engine::GameObject> soldOutOverlay;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("layoutPackType", self.layoutPackType);
        v.Member("exchangeButton", self.exchangeButton);
        v.Member("priceText", self.priceText);
        v.Member("priceIcon", self.priceIcon);
        v.Member("titleText", self.titleText);
        v.Member("rewardAmountTexts", self.rewardAmountTexts);
        v.Member("purchaseCountText", self.purchaseCountText);
        v.Member("soldOutOverlay", self.soldOutOverlay);
    }

    LuckySpinExchangeLayout LayoutPackType() const { return layoutPackType; }
    LuckySpinExchangeType SpinType() const { return spinType_; }
    const std::string& OfferId() const { return offer_.OfferId; }

    // Shows the offer of the service's current wheel.
    void Setup(LuckySpinService& service, const LuckySpinExchangeOfferConfig& offer,
               ExchangeCallback onExchange);
    // The exchange callback with the wheel id and the offer id, when an offer and a callback are set.
    void Exchange();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    LuckySpinExchangeOfferConfig offer_ = {};
    bool hasOffer_ = false;
    ExchangeCallback onExchange_;
    std::string wheelId_;
    LuckySpinExchangeType spinType_ = LuckySpinExchangeType::Hero;
};

}  // namespace game
