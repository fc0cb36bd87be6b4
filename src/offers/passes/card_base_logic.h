#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/economy/card_base_so.h"
#include "core/data_with_option.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "data/records/card_type.h"
#include "engine/delegate.h"

namespace engine {
class RectTransform;
}

namespace game {

// What one pass kind does: a purchase, the daily reward, the run-start reward, the time left and whether
// it may be bought again. It holds only the model and product it is given; the pass's state is its end time
// and last claim day in the save record. Made new for every question (CardFactory). Main thread.
//
// The base behaves as a pass without rewards of its own: a purchase extends it, nothing to claim.
class CardBaseLogic : public DataWithOption<CardType> {
public:
    static constexpr int64_t SecondsPerDay = 86'400;

    const std::shared_ptr<game::CardModel>& CardModel() const { return cardModel_; }
    const std::optional<IAPProduct>& IapProduct() const { return iapProduct_; }
    void SetUpData(std::optional<IAPProduct> iapProduct, std::shared_ptr<game::CardModel> cardModel);

    // Claims today's reward, then calls onDone (at once when there is nothing to claim).
    virtual void ClaimFree(engine::Action onDone);
    // Applies one purchase: the end moves by the purchase length from the later of today's UTC midnight
    // and the stored end.
    virtual void ClaimPurchased();
    // Seconds until the stored end, never below 0.
    virtual int64_t TimeRemaining() const;
    virtual bool CanClaimFree() const;
    // False once the whole days left reach the day cap less one; always true without a cap (below 1).
    virtual bool CanPurchaseCard() const;
    // Grants the run-start reward and answers the action that presents it; none when nothing is granted.
    virtual engine::Action ClaimOnStartGame(engine::RectTransform* startRect);

    // Whole days one purchase adds; 0 without a model.
    int64_t GetDurationDays() const;
    // Whole days left, rounded down.
    int64_t GetRemainingDays() const;
    // ClaimOnStartGame in a campaign run, else none.
    engine::Action TryClaimOnStartGame(engine::RectTransform* startRect);

    // Unix seconds of today's UTC midnight.
    static int64_t GetTodayUtcSeconds();
    static bool IsCampaignRun();
    // Starts the fly-to-counter effect of each reward type in the list once, from startRect.
    static void PlayRewardFlyAnimation(const RewardList& rewards, engine::RectTransform* startRect);

protected:
    explicit CardBaseLogic(CardType cardType) : DataWithOption<CardType>(cardType) {}

private:
    std::shared_ptr<game::CardModel> cardModel_;
    std::optional<IAPProduct> iapProduct_;
};

// The energy pass: buffs only (its energy cap and regeneration buffs are summed by CardPassService).
class EnergyCardLogic : public CardBaseLogic {
public:
    EnergyCardLogic() : CardBaseLogic(CardType::EnergyCard) {}
};

}  // namespace game
