#pragma once

#include <string>

#include "config/economy/daily_reward_card.h"
#include "config/economy/play_reward_card.h"
#include "offers/passes/card_base_logic.h"

namespace game {

// A pass with a reward claimable once per UTC day while it runs, and a run-start reward when its model
// offers one.
class DailyRewardCardLogic : public CardBaseLogic {
public:
    const std::string& TrackingSource() const { return trackingSource_; }
    const IDailyRewardCard* DailyCard() const { return ResolveModel<IDailyRewardCard>(); }
    const IPlayRewardCard* PlayCard() const { return ResolveModel<IPlayRewardCard>(); }
    template <class Capability>
    const Capability* ResolveModel() const {
        return dynamic_cast<const Capability*>(CardModel().get());
    }

    // The model has daily rewards, the pass runs, and no claim is stored for today or a later day.
    bool CanClaimFree() const override;
    // Today's rewards granted with the reward popup, the day's mark in the same save; onDone when the
    // popup closes (at once when nothing was due).
    void ClaimFree(engine::Action onDone) override;
    // The play rewards granted at once without a popup, their icons flying from startRect.
    engine::Action ClaimOnStartGame(engine::RectTransform* startRect) override;

    // A copy of today's rewards, reserving today's claim: none unless CanClaimFree. Neither grants nor
    // saves: the caller grants them with MarkClaimed (the kind, today) as the grant's record step, so the
    // mark and the grant are saved together, or calls ReleaseDailyClaim when its grant was refused.
    RewardList TakeDailyRewards();
    // Stores the day (a UTC midnight) as the kind's last claim day, ends its reservation and tells the
    // change.
    static void MarkClaimed(CardType cardType, int64_t day);
    // Ends the kind's reservation without a mark: the reward may be claimed again.
    static void ReleaseDailyClaim(CardType cardType);

protected:
    DailyRewardCardLogic(CardType cardType, std::string trackingSource)
        : CardBaseLogic(cardType), trackingSource_(std::move(trackingSource)) {}

private:
    std::string trackingSource_;
};

class GemCardLogic : public DailyRewardCardLogic {
public:
    GemCardLogic() : DailyRewardCardLogic(CardType::GemCard, "card_gem") {}
};

// A purchase also claims the day's reward at once.
class PetCardLogic : public DailyRewardCardLogic {
public:
    PetCardLogic() : DailyRewardCardLogic(CardType::PetCard, "card_pet") {}
    // Clears the pets' expired extra slots first.
    void ClaimPurchased() override;
};

// A purchase also claims the day's reward at once.
class SpeedCardLogic : public DailyRewardCardLogic {
public:
    SpeedCardLogic() : DailyRewardCardLogic(CardType::SpeedCard, "card_speed") {}
    void ClaimPurchased() override;
};

}  // namespace game
