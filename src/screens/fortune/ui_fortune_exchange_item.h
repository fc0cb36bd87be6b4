#pragma once

#include <functional>
#include <string>

#include "core/fortune_type.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_so.h"

namespace game {

class FortuneService;

// One exchange offer row of a Fortune shop, made from the shop's row template: the offer's first reward
// with its art (an equipment item on its rarity and type art, anything else on the reward catalogue's), its
// title and amount, the price in the wheel's exchange token (red while the player cannot pay it) and the
// exchange button, on only when the service would exchange now. Main thread only.
class UIFortuneExchangeItem : public engine::Behaviour {
public:
    static constexpr engine::Vector4 kAffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector4 kUnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

    using ExchangeCallback = std::function<void(const std::string& offerId)>;

    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Image> rewardIcon;
    engine::ObjectLink<engine::Image> rewardBackground;
    engine::ObjectLink<engine::Image> typeBackground;
    engine::ObjectLink<engine::Image> typeIcon;
    engine::ObjectLink<engine::Text> rewardAmountText;
    engine::ObjectLink<engine::Text> priceText;
    engine::ObjectLink<engine::Button> exchangeButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("rewardIcon", self.rewardIcon);
        v.Member("rewardBackground", self.rewardBackground);
        v.Member("typeBackground", self.typeBackground);
        v.Member("typeIcon", self.typeIcon);
        v.Member("rewardAmountText", self.rewardAmountText);
        v.Member("priceText", self.priceText);
        v.Member("exchangeButton", self.exchangeButton);
    }

    const std::string& OfferId() const { return offerId_; }

    // Shows the offer of the type's wheel as the service would exchange it now.
    void Setup(FortuneService& service, FortuneType type, const FortuneExchangeOfferConfig& offer,
               ExchangeCallback onExchange);
    // The exchange callback with the offer id shown, when a callback is set.
    void Exchange();

    // The offer's first present reward; null for none.
    static const RewardItem* GetFirstReward(const FortuneExchangeOfferConfig& offer);
    // That reward's quantity; 0 for none.
    static int32_t GetFirstRewardAmount(const FortuneExchangeOfferConfig& offer);
    // The first that applies: a pet shard's pet name, the offer's localised name, an equipment item's
    // localised name; else empty.
    static std::string GetTitle(const FortuneExchangeOfferConfig& offer, const RewardItem* reward);
    // An equipment item's icon on its rarity and type art; anything else on the reward catalogue's
    // background (kept when the catalogue has none), the type art hidden.
    void ApplyRewardVisual(const RewardItem* reward);
    // Sets the image's sprite and shows it only with one; with keepWhenMissing an empty sprite leaves the
    // image as it was. Nothing without an image.
    static void SetSprite(engine::Image* image, const std::string& sprite, bool keepWhenMissing);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowTypeArt(bool shown);

    std::string offerId_;
    ExchangeCallback onExchange_;
};

}  // namespace game
