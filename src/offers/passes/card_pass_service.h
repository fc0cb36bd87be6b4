#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "core/iap_category.h"
#include "core/multicast_delegate.h"
#include "core/reward_item.h"
#include "data/records/card_type.h"
#include "engine/delegate.h"
#include "engine/tasks/task.h"

namespace engine {
class RectTransform;
}

namespace game {

// The pass cards' purchase rules used by the data manager.
class CardPassService {
public:
    CardPassService() = delete;

    // True when the category's card is a challenge, pet or speed card: its rewards come without the popup.
    static bool IsSilentRewardPurchase(IAPCategory category);

    // Seconds until the card's end time in the save record, never below 0; 0 without a record or an end
    // time.
    static int64_t GetRemainingSeconds(CardType cardType);
    static bool IsCardActive(CardType cardType) { return GetRemainingSeconds(cardType) > 0; }
    // Some configured pass has its daily reward ready: a model with daily rewards, the pass running, and no
    // claim stored for it since today's UTC midnight.
    static bool HasAnyClaimableCard();
    // Claims the daily reward of every pass that has one ready: stores today's claim, saves, grants them
    // together in the reward popup and answers true once that popup closes; false when none was ready.
    static engine::Task<bool> ClaimAllDailyRewardsAsync();
    // Source and placement of that claim.
    static constexpr const char* kDailyRewardSource = "card_pass_daily_reward";
    // The running pet card's food-shop multiplier, at least 1; 1 while it does not run or is no pet card.
    static double PetShopRewardMultiplier();

    // Raised once after a check that found expired passes.
    static inline MulticastDelegate<> OnCardPassChanged;

    // A pass that grants at the start of a campaign run: claims it, its rewards flying from the start
    // rectangle, and answers the action that shows them (none when it granted nothing).
    using StartGameClaim = std::function<engine::Action(engine::RectTransform*)>;
    // The passes that grant at a campaign run's start; registered by their logic (none of the game's
    // passes does yet), dropped at boot.
    static inline std::vector<StartGameClaim> StartGameClaims;
    // Claims every pass of StartGameClaims and combines their show actions; none when none granted.
    static engine::Action ClaimAllOnStartGame(engine::RectTransform* startRect);

    // Dispose, then check for expired passes now and on every second tick.
    static void Init();
    // Stops the checks and forgets the kinds seen active and the record seen.
    static void Dispose();
    // The first check after a start or a record replacement only learns the active passes; later checks
    // announce each pass that ended since with "CardPassExpired", then raise OnCardPassChanged once.
    static void CheckExpiredCards();

private:
    struct DueDailyReward {
        CardType cardType;
        RewardList rewards;
    };
    static std::vector<DueDailyReward> DueDailyRewards();
    static void ForgetRecord();

    static inline std::set<CardType> activeSeen_;
    static inline bool recordSeen_ = false;
};

}  // namespace game
