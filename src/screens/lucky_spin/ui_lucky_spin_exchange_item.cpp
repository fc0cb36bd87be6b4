/*
 * Fills one shop row with an exchange offer and passes the player's press on to the callback given
 * to Setup. Setup keeps a copy of the offer, the callback and the id of the wheel that was
 * current, then draws the row from them; Exchange later reads only this kept state. Nothing is
 * paid or granted here. The row does not follow the balance by itself, so a change shows only
 * after Setup is called again.
 */
#include "screens/lucky_spin/ui_lucky_spin_exchange_item.h"

#include <memory>
#include <utility>

#include "engine/text/string_format.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

namespace game {

void UILuckySpinExchangeItem::Awake() {
    if (exchangeButton)
        exchangeButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinExchangeItem::Exchange>(this));
}

void UILuckySpinExchangeItem::OnDestroy() {
    if (exchangeButton)
        exchangeButton->onClick().RemoveListener(
            engine::Action::Bind<&UILuckySpinExchangeItem::Exchange>(this));
}

void UILuckySpinExchangeItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    exchangeButton.Remap(clones);
    priceText.Remap(clones);
    priceIcon.Remap(clones);
    titleText.Remap(clones);
    for (auto& text : rewardAmountTexts) text.Remap(clones);
    purchaseCountText.Remap(clones);
    soldOutOverlay.Remap(clones);
}

void UILuckySpinExchangeItem::Setup(LuckySpinService& service, const LuckySpinExchangeOfferConfig& offer,
                                    ExchangeCallback onExchange) {
    offer_ = offer;
    hasOffer_ = true;
    onExchange_ = std::move(onExchange);
    const LuckySpinWheelPtr wheel = service.CurrentWheel();
    // Without a current wheel the id is empty and the token falls back to equipment tokens, so the
    // row is still drawn.
    wheelId_ = wheel ? wheel->WheelId : std::string{};
    const RewardType token = wheel ? wheel->ExchangeTokenType : RewardType::EquipmentToken;
    // Any token other than PetToken counts as Hero, which also picks the sprite tag of the price
    // below.
    spinType_ = token == RewardType::PetToken ? LuckySpinExchangeType::Mount : LuckySpinExchangeType::Hero;

    const LuckySpinError check = service.CanExchange(wheelId_, offer_.OfferId);
    if (exchangeButton) exchangeButton->SetInteractable(check == LuckySpinError::None);
    if (priceText) {
        priceText->SetRichText(true);
        priceText->SetText(engine::Format(spinType_ == LuckySpinExchangeType::Mount
                                              ? "<sprite name=pettoken> {0:N0}"
                                              : "<sprite name=equipmenttoken> {0:N0}",
                                          offer_.Cost));
        // Red is for a lack of tokens alone. When the service refuses for another reason, the
        // button is off but the price stays white.
        priceText->SetColor(check == LuckySpinError::NotEnoughExchangeToken ? kUnaffordableColor
                                                                            : kAffordableColor);
    }
    if (priceIcon) {
        // The icon lookup takes a list of rewards, so the token is wrapped in a list of one.
        priceIcon->SetSprite(
            LuckySpinUIUtility::GetRewardIcon({std::make_shared<RewardItem>(RewardItem{token, 0, 1})}));
        priceIcon->SetEnabled(!priceIcon->sprite().empty());
    }
    // The loop runs over the texts, not the rewards: with three texts and two rewards the third
    // text is hidden, and a reward beyond the last text is not shown. A null reward hides the text
    // at its own position.
    for (size_t i = 0; i < rewardAmountTexts.size(); ++i) {
        engine::Text* text = rewardAmountTexts[i].Get();
        if (text == nullptr) continue;
        const RewardItem* reward = i < offer_.Rewards.size() ? offer_.Rewards[i].get() : nullptr;
        text->gameObject()->SetActive(reward != nullptr);
        if (reward != nullptr) text->SetText(engine::Format("x{0:N0}", reward->Quantity));
    }
    if (purchaseCountText) purchaseCountText->gameObject()->SetActive(false);
    if (soldOutOverlay) soldOutOverlay->SetActive(false);
}

void UILuckySpinExchangeItem::Exchange() {
    if (hasOffer_ && onExchange_) onExchange_(wheelId_, offer_.OfferId);
}

}  // namespace game
