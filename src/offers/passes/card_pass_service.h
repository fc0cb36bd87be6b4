#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "config/economy/card_base_so.h"
#include "core/iap_category.h"
#include "core/multicast_delegate.h"
#include "core/reward_item.h"
#include "core/reward_type.h"
#include "data/records/card_type.h"
#include "engine/delegate.h"
#include "engine/tasks/task.h"

namespace engine {
class RectTransform;
}

namespace game {

class CardBaseLogic;

// The one place that says which passes run and what they give: it watches the end times once a second and
// announces each pass that runs out, sums the running passes' buffs, binds each pass product to its
// purchase, and runs the collective claims (the daily rewards on the main menu, the run-start rewards).
// Every query answers as for no running pass when the save record or the configuration is missing.
// Static; main thread only.
class CardPassService {
public:
    CardPassService() = delete;

    // Raised whenever pass state changed: a purchase, a daily claim, an expiry.
    static inline MulticastDelegate<> OnCardPassChanged;
    // Told of each purchase applied, with the kind and its new end (Unix seconds, UTC).
    static inline std::function<void(CardType, int64_t endSeconds)> OnPassExtended;
    // Told of each daily claim granted, with its tracking source.
    static inline std::function<void(const std::string& source)> OnDailyRewardsClaimed;

    // Unix seconds of now, UTC.
    static int64_t NowSeconds();

    // Dispose, then check for expired passes now and on every second tick; binds every configured pass's
    // product to its purchase now and again whenever store information arrives.
    static void Init();
    // Stops the checks and forgets the kinds seen active and the record seen; the bound products stay.
    static void Dispose();
    static void NotifyCardPassChanged();
    // The first check after a start or a record replacement only learns the running passes; later checks
    // announce each pass that ended since with "CardPassExpired", then raise OnCardPassChanged once.
    static void CheckExpiredCards();

    static bool IsCardActive(CardType cardType) { return GetRemainingSeconds(cardType) > 0; }
    // max(0, end - now); 0 without a record, table or entry.
    static int64_t GetRemainingSeconds(CardType cardType);
    // The stored end, or 0.
    static int64_t GetEndTimeSeconds(CardType cardType);

    static int EnergyCapBonus() { return SumActiveCardBuff(RewardType::EnergyCap); }
    // Seconds taken off the energy regeneration interval.
    static int EnergyRecoverTimeDeduction() { return SumActiveCardBuff(RewardType::EnergyDeductTime); }
    // The buffs of that type summed over every running pass.
    static int SumActiveCardBuff(RewardType rewardType);
    // The running pet pass's food-shop multiplier, at least 1; 1 while it does not run.
    static double PetShopRewardMultiplier();
    // The quantities of that type summed over the list's items; 0 for no list.
    static int GetRewardQuantity(const RewardList* rewards, RewardType rewardType);
    static std::shared_ptr<CardModel> GetCardModel(CardType cardType);

    // True when the category's pass is a challenge, pet or speed pass: its product's rewards come without
    // the reward popup.
    static bool IsSilentRewardPurchase(IAPCategory category);
    // Binds the product to the pass once for the life of the process: each purchase of it applies the
    // pass in the purchase's grant, before the save that allows the store's confirmation. Nothing (and
    // nothing remembered) for an empty id or without the purchase manager.
    static void EnsurePurchaseHandler(CardType cardType, const std::string& productId);
    // EnsurePurchaseHandler for every configured pass whose product the catalogue holds.
    static void EnsurePurchaseHandlers();
    // One purchase of the kind (its logic's ClaimPurchased).
    static void ApplyPurchase(CardType cardType);
    // A new logic of the kind with its model and product; none without a logic class.
    static std::unique_ptr<CardBaseLogic> BuildLogic(CardType cardType);

    // Some pass has its daily reward ready.
    static bool HasAnyClaimableCard();
    // In a campaign run, grants every pass's run-start reward and answers the action that presents them
    // all, in list order; none when nothing was granted.
    static engine::Action ClaimAllOnStartGame(engine::RectTransform* startRect);
    // Grants every pass's ready daily reward in one reward popup, merged, the days' marks in the same save;
    // true once the popup closed, false when none was ready or the grant was refused. Source: the one
    // pass's, or "card_daily" for several.
    static engine::Task<bool> ClaimAllDailyRewardsAsync();
    static constexpr const char* kDailyRewardSource = "card_daily";
    // Adds each item of source to the target's first item of the same type, id and rarity, else appends a
    // copy; source is never changed.
    static void AddMerged(RewardList& target, const RewardList& source);

    // Whether a daily claim of the kind is under way (its reward taken, not yet granted or refused).
    static bool IsDailyClaimUnderway(CardType cardType);
    static void SetDailyClaimUnderway(CardType cardType, bool underway);

private:
    static void ForgetRecord();

    static inline std::set<CardType> activeSeen_;
    static inline bool recordSeen_ = false;
};

}  // namespace game
