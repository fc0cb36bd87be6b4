/*
 * Draws one food offer on a card and passes a press on to whoever bound it. Bind stores the offer
 * and callback and writes the parts that stay fixed; Refresh then works out price, counts and
 * claimability from the values it is given, so it has to run after Bind. Refresh leaves two flags
 * behind: cooldownShown_ lets RefreshCooldown rewrite the price between full redraws, and
 * canClaim_ decides whether Claim forwards a press. The card does no claiming or saving itself.
 */
#include "screens/pets/pet_food_offer_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/string_format.h"

namespace game {
namespace {

// The return after the switch covers a value outside the enum, which gives an empty word in the
// fallback name.
std::string_view PeriodEnumName(PetOfferPeriod period) {
    switch (period) {
        case PetOfferPeriod::Daily:
            return "Daily";
        case PetOfferPeriod::Weekly:
            return "Weekly";
        case PetOfferPeriod::Monthly:
            return "Monthly";
    }
    return "";
}

std::string_view PaymentEnumName(PetOfferPayment payment) {
    switch (payment) {
        case PetOfferPayment::Gem:
            return "Gem";
        case PetOfferPayment::RewardedAd:
            return "RewardedAd";
        case PetOfferPayment::Free:
            return "Free";
    }
    return "";
}

// An empty string counts as blank too, since all_of holds on an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values.
bool IsBlankName(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool PetFoodOfferView::HasBindings() const {
    return nameText && amountText && remainingText && priceText && foodIcon && claimButton;
}

// Rounding up keeps the countdown above zero until the reset is reached, and a negative span is
// clamped to 0. 3725 s gives "01h:02m:05s"; 86399.2 s rounds to 86400 and so already takes the day
// form, "01d:00h:00m".
std::string PetFoodOfferView::FormatDuration(engine::TimeSpan span) {
    const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(std::ceil(span.TotalSeconds())), 0);
    const engine::Culture& invariant = engine::Culture::Invariant();
    if (seconds < 86400)
        return engine::Format(invariant, "{0:00}h:{1:00}m:{2:00}s", seconds / 3600, seconds / 60 % 60,
                              seconds % 60);
    return engine::Format(invariant, "{0:00}d:{1:00}h:{2:00}m", seconds / 86400, seconds / 3600 % 24,
                          seconds / 60 % 60);
}

// The offer and callback are stored even when links are missing; only the drawing is skipped. A
// blank DisplayName falls back to period and payment, such as "Weekly Gem"; otherwise it is used
// as a localization key.
void PetFoodOfferView::Bind(std::shared_ptr<PetFoodOffer> offer, const Sprite& icon, ClaimCallback onClaim) {
    offer_ = std::move(offer);
    onClaim_ = std::move(onClaim);
    if (!HasBindings() || !offer_) return;
    nameText->SetText(
        IsBlankName(offer_->DisplayName)
            ? engine::Format("{0} {1}", PeriodEnumName(offer_->Period), PaymentEnumName(offer_->Payment))
            : engine::Localization::Main().Get(offer_->DisplayName));
    foodIcon->SetSprite(icon);
    foodIcon->SetEnabled(!icon.empty());
}

void PetFoodOfferView::Refresh(int remaining, bool configured, bool canClaim, bool pending,
                               engine::TimeSpan timeToReset, std::optional<int32_t> reward) {
    if (!HasBindings() || !offer_) return;
    const PetFoodOffer& offer = *offer_;
    // Gem offers are left out, so a used-up one reads "Sold out" while an ad or free one counts
    // down.
    cooldownShown_ = configured && remaining <= 0 &&
                     (offer.Payment == PetOfferPayment::RewardedAd || offer.Payment == PetOfferPayment::Free);
    amountText->SetText(configured ? engine::Format("x{0:N0}", reward.value_or(offer.FoodAmount))
                                   : std::string("Food: not configured"));
    remainingText->SetText(configured ? engine::Format("{0:N0}/{1:N0}", remaining, offer.Limit)
                                      : std::string("Limit: not configured"));
    // The order decides which text wins: a used-up entry offer keeps its countdown even while
    // another claim is pending, and "Please wait" hides a price that could not be used now.
    std::string price;
    if (!configured)
        price = "Not configured";
    else if (cooldownShown_)
        price = FormatDuration(timeToReset);
    else if (pending)
        price = "Please wait";
    else if (remaining <= 0)
        price = "Sold out";
    else if (offer.Payment == PetOfferPayment::Gem)
        price = engine::Format("{0:N0}", offer.GemCost);
    else if (offer.Payment == PetOfferPayment::RewardedAd)
        price = engine::Localization::Main().Get("watch");
    else if (offer.Payment == PetOfferPayment::Free)
        price = engine::Localization::Main().Get("claim");
    else
        price = "Not configured";
    priceText->SetText(price);
    canClaim_ = configured && remaining > 0 && canClaim && !pending;
    ApplyButtonState(!canClaim_);
}

void PetFoodOfferView::RefreshCooldown(engine::TimeSpan timeToReset) {
    if (cooldownShown_ && priceText) priceText->SetText(FormatDuration(timeToReset));
}

// The ready sprite is remembered from the image the first time it shows something other than the
// cooldown sprite, so unlocking can put it back. Without a cooldown sprite the image stays as it
// is and the tint alone marks the lock.
void PetFoodOfferView::ApplyButtonState(bool locked) {
    if (auto* image = dynamic_cast<engine::Image*>(claimButton->targetGraphic())) {
        if (!readyButtonSprite_ && image->sprite() != cooldownButtonSprite)
            readyButtonSprite_ = image->sprite();
        if (locked && !cooldownButtonSprite.empty())
            image->SetSprite(cooldownButtonSprite);
        else if (readyButtonSprite_)
            image->SetSprite(*readyButtonSprite_);
    }
    if (stateTintImage) stateTintImage->SetColor(locked ? lockedTintColor : readyTintColor);
}

void PetFoodOfferView::Claim() {
    // The button still takes presses on a locked card, so this test is what stops them.
    if (offer_ && canClaim_ && onClaim_) onClaim_(offer_);
}

void PetFoodOfferView::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Delegate<>::Bind<&PetFoodOfferView::Claim>(this));
}

void PetFoodOfferView::OnDestroy() {
    // Dropping the callback releases whatever it captured.
    onClaim_ = nullptr;
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Delegate<>::Bind<&PetFoodOfferView::Claim>(this));
}

void PetFoodOfferView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    nameText.Remap(clones);
    amountText.Remap(clones);
    remainingText.Remap(clones);
    priceText.Remap(clones);
    foodIcon.Remap(clones);
    claimButton.Remap(clones);
    stateTintImage.Remap(clones);
}

}  // namespace game
