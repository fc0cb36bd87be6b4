/*
 * Decides when a pass's daily reward is ready and carries it from taking to granted or refused.
 * TakeDailyRewards flags the kind as under way, MarkClaimed stores the day within the grant, and
 * ReleaseDailyClaim reopens the kind after a refusal. ClaimFree runs that path for one pass; the
 * collective claim in CardPassService uses the same three steps.
 */
#include "offers/passes/daily_reward_card_logic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/time/clock_rules.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "engine/text/date_time.h"
#include "offers/passes/card_pass_service.h"
#include "pets/pet_system.h"

namespace game {
namespace {

std::string UtcDayKey(int64_t unixSeconds) {
    return EnergySystemRules::GetDateKey(engine::DateTime::FromUnixSeconds(unixSeconds));
}

}  // namespace

bool DailyRewardCardLogic::CanClaimFree() const {
    const IDailyRewardCard* daily = DailyCard();
    if (daily == nullptr || daily->DailyRewards().empty() || TimeRemaining() <= 0) return false;
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassLastClaimDays) return false;
    // Blocks a second take while the first waits for its grant, when the stored day is still the
    // old one.
    if (CardPassService::IsDailyClaimUnderway(type)) return false;
    const int64_t* lastClaimDay = DataManager::PlayerData->CardPassLastClaimDays->Find(type);
    if (lastClaimDay == nullptr) return true;
    // A claim day stored by a clock that ran ahead counts as today: set back, the clock reopens nothing
    // and strands nothing.
    const int64_t now = CardPassService::NowSeconds();
    // A stamp one hour ahead is treated as now, giving equal day keys and no claim today. The
    // floor of 0 keeps a negative stamp out of the date conversion.
    const int64_t lastClaim = std::max<int64_t>(ClockRules::PastStampNotAfterNow(*lastClaimDay, now), 0);
    return ClockRules::IsDailyResetDue(UtcDayKey(lastClaim), UtcDayKey(now));
}

RewardList DailyRewardCardLogic::TakeDailyRewards() {
    if (!CanClaimFree()) return {};
    // Flagged before the rewards leave, so whoever receives a non-empty list must end the claim.
    CardPassService::SetDailyClaimUnderway(type, true);
    return DailyCard()->DailyRewards();
}

void DailyRewardCardLogic::MarkClaimed(CardType cardType, int64_t day) {
    CardPassService::SetDailyClaimUnderway(cardType, false);
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassLastClaimDays) return;
    DataManager::PlayerData->CardPassLastClaimDays->Set(cardType, day);
    // Raised after the day is stored, so listeners that ask CanClaimFree see the claim.
    CardPassService::NotifyCardPassChanged();
}

void DailyRewardCardLogic::ReleaseDailyClaim(CardType cardType) {
    CardPassService::SetDailyClaimUnderway(cardType, false);
}

void DailyRewardCardLogic::ClaimFree(engine::Action onDone) {
    const RewardList rewards = TakeDailyRewards();
    if (rewards.empty()) {
        if (onDone) onDone();
        return;
    }
    // Copied to locals because the callbacks may run after this short-lived logic object is gone.
    const CardType cardType = type;
    const int64_t day = GetTodayUtcSeconds();
    const std::string source = TrackingSource();
    DataManager::ClaimReward(
        rewards,
        [cardType, onDone](const RewardClaimOutcome& outcome) {
            if (!outcome.Granted) ReleaseDailyClaim(cardType);
            if (onDone) onDone();
        },
        source, RewardItemType::Other, source, std::nullopt,
        [cardType, day, source] {
            MarkClaimed(cardType, day);
            if (CardPassService::OnDailyRewardsClaimed) CardPassService::OnDailyRewardsClaimed(source);
        });
}

// Stores no day and sets no flag, so a running pass gives this reward on each call.
engine::Action DailyRewardCardLogic::ClaimOnStartGame(engine::RectTransform* startRect) {
    const IPlayRewardCard* play = PlayCard();
    if (play == nullptr || play->PlayRewards().empty() || TimeRemaining() <= 0) return {};
    const std::string source = TrackingSource() + "_play";
    const RewardList rewards = play->PlayRewards();
    engine::Action present = DataManager::OnClaimReward(rewards, source, "", source);
    PlayRewardFlyAnimation(rewards, startRect);
    return present;
}

void PetCardLogic::ClaimPurchased() {
    PetSystem::ClearExpiredVipSlots();
    DailyRewardCardLogic::ClaimPurchased();
    // Must follow the purchase, since a claim needs time remaining; if today's reward was already
    // taken, it grants nothing.
    ClaimFree({});
}

void SpeedCardLogic::ClaimPurchased() {
    DailyRewardCardLogic::ClaimPurchased();
    // Comes after the purchase for the same reason as in the pet pass.
    ClaimFree({});
}

}  // namespace game
