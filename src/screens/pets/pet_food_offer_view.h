#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/pet_catalogue_records.h"
#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One card of the pet food shop: its offer's name, food, remaining claims and price (or the countdown to
// its period's reset once an entry offer is used up). The claim button stays interactable; a card that
// cannot be claimed shows the cooldown sprite and the locked tint. Main thread only.
class PetFoodOfferView : public engine::Behaviour {
public:
    using ClaimCallback = std::function<void(const std::shared_ptr<PetFoodOffer>&)>;

    engine::ObjectLink<engine::Text> nameText;
    engine::ObjectLink<engine::Text> amountText;
    engine::ObjectLink<engine::Text> remainingText;
    engine::ObjectLink<engine::Text> priceText;
    engine::ObjectLink<engine::Image> foodIcon;
    engine::ObjectLink<engine::Button> claimButton;
    Sprite cooldownButtonSprite{};
    engine::ObjectLink<engine::Image> stateTintImage;
    engine::Vector4 readyTintColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 lockedTintColor{0.55f, 0.55f, 0.55f, 1.0f};
    int32_t offerId = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("nameText", self.nameText);
        v.Member("amountText", self.amountText);
        v.Member("remainingText", self.remainingText);
        v.Member("priceText", self.priceText);
        v.Member("foodIcon", self.foodIcon);
        v.Member("claimButton", self.claimButton);
        v.Member("cooldownButtonSprite", self.cooldownButtonSprite);
        v.Member("stateTintImage", self.stateTintImage);
        v.Member("readyTintColor", self.readyTintColor);
        v.Member("lockedTintColor", self.lockedTintColor);
        v.Member("offerId", self.offerId);
    }

    int32_t OfferId() const { return offerId; }
    const std::shared_ptr<PetFoodOffer>& Offer() const { return offer_; }
    bool CanClaim() const { return canClaim_; }
    // The four texts, the icon and the button are set.
    bool HasBindings() const;

    void Bind(std::shared_ptr<PetFoodOffer> offer, const Sprite& icon, ClaimCallback onClaim);
    // reward: the food a claim gives now; the offer's FoodAmount when none.
    void Refresh(int remaining, bool configured, bool canClaim, bool pending, engine::TimeSpan timeToReset,
                 std::optional<int32_t> reward);
    // Rewrites the price with the countdown while it shows.
    void RefreshCooldown(engine::TimeSpan timeToReset);
    // The button handler: the callback with the offer, when claimable.
    void Claim();

    // "{0:00}h:{1:00}m:{2:00}s" below a day, else "{0:00}d:{1:00}h:{2:00}m"; seconds rounded up.
    static std::string FormatDuration(engine::TimeSpan span);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ApplyButtonState(bool locked);

    std::shared_ptr<PetFoodOffer> offer_;
    ClaimCallback onClaim_;
    bool cooldownShown_ = false;
    bool canClaim_ = false;
    std::optional<Sprite> readyButtonSprite_;
};

}  // namespace game
