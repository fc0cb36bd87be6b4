// The Lucky Spin service's operations for testing the event by hand; the game never calls them. Their
// refusal texts are fixed English for developers.
#include <limits>

#include "core/game_event_bus.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

// The last second of year 9999.
constexpr int64_t kLastUnixSecond = 253402300799;
constexpr const char* kSessionUnavailable = "Lucky Spin session is unavailable.";

}  // namespace

// The new end is written straight into the running session, whose start, id and progress stay as
// they are, so only the time of the next rollover moves.
bool LuckySpinService::TrySetRemainingSecondsForDebug(int64_t remainingSeconds, std::string& reason) {
    reason.clear();
    const int64_t now = Now();
    // The bound is checked by subtraction because adding a huge remainingSeconds to now first
    // could overflow.
    if (remainingSeconds < 0 || remainingSeconds > kLastUnixSecond - now) {
        reason = "Enter a valid, non-negative remaining time.";
        return false;
    }
    if (!EnsureCurrentSession(true)) {
        reason = kSessionUnavailable;
        return false;
    }
    SaveData()->SessionEndTimestamp = now + remainingSeconds;
    // An end equal to now already counts as expired, so this second call settles the session and
    // starts the next one at that end. It also raises the events and saves, hence the early
    // return.
    if (remainingSeconds == 0) {
        if (EnsureCurrentSession(true)) return true;
        reason = kSessionUnavailable;
        return false;
    }
    repository_.Save();
    RaiseDataChanged();
    return true;
}

bool LuckySpinService::TryAddTokensForDebug(RewardType type, int32_t amount, std::string& reason) {
    reason.clear();
    if (amount < 1 || (type != RewardType::SpinToken && type != RewardType::EquipmentToken &&
                       type != RewardType::PetToken)) {
        reason = "Enter a positive amount and a supported Lucky Spin token type.";
        return false;
    }
    if (!EnsureCurrentSession(true)) {
        reason = kSessionUnavailable;
        return false;
    }
    LuckySpinSaveData& data = *SaveData();
    // A reference into the save, so the addition below changes the stored balance itself. The
    // check above leaves three types, which is why the last branch can only mean pet tokens.
    int32_t& balance = type == RewardType::SpinToken        ? data.TokenAmount
                       : type == RewardType::EquipmentToken ? data.EquipmentTokenAmount
                                                            : data.PetTokenAmount;
    // Summed in 64 bits so that it cannot wrap: 2147483000 plus 1000 is 2147484000, above
    // 2147483647, and is refused with the balance untouched.
    if (static_cast<int64_t>(balance) + amount > std::numeric_limits<int32_t>::max()) {
        reason = "Token amount exceeds the supported maximum.";
        return false;
    }
    balance += amount;
    repository_.Save();
    if (type == RewardType::SpinToken) {
        GameEventBus::OnLuckySpinTokenChanged.Invoke();
    } else {
        GameEventBus::OnLuckySpinExchangeTokenChanged.Invoke(type);
    }
    RaiseDataChanged();
    return true;
}

bool LuckySpinService::TryForcePityForDebug(std::string& reason) {
    reason.clear();
    const bool available = EnsureCurrentSession(true);
    const LuckySpinWheelPtr wheel = available ? CurrentWheel() : nullptr;
    // The wheel is also null when the session is unavailable, so this one refusal covers both
    // cases.
    if (!wheel || wheel->WheelId.empty() || wheel->PityThreshold < 1 || wheel->GetSpecialSlotIndex() < 0) {
        reason = "Current wheel has no valid pity reward.";
        return false;
    }
    // One miss short of the threshold is where ChooseSlot turns to the special slot: a threshold
    // of 10 stores 9, and the next spin on this wheel is certain.
    repository_.GetOrCreatePity(wheel->WheelId)->ConsecutiveMissCount = wheel->PityThreshold - 1;
    repository_.Save();
    RaiseDataChanged();
    return true;
}

bool LuckySpinService::TrySetSessionSpinsForDebug(int32_t count, std::string& reason) {
    reason.clear();
    if (count < 0) {
        reason = "Spin count must be non-negative.";
        return false;
    }
    if (!EnsureCurrentSession(true)) {
        reason = kSessionUnavailable;
        return false;
    }
    // Milestones compare their RequiredSpins with this count, so raising it can open some, hence
    // the claimable event below. Lowering it does not reopen claimed ones, as ClaimedMilestoneIds
    // is left alone.
    SaveData()->CurrentSessionData->TotalSuccessfulSpins = count;
    repository_.Save();
    RaiseDataChanged();
    GameEventBus::OnLuckySpinClaimableChanged.Invoke();
    return true;
}

bool LuckySpinService::TryResetQuestsForDebug(std::string& reason) {
    reason.clear();
    if (!EnsureCurrentSession(true)) {
        reason = kSessionUnavailable;
        return false;
    }
    LuckySpinSaveData& data = *SaveData();
    // Progress is cleared in both the session's and the daily list. The drawn quests stay the
    // same, since SelectedQuestIds and QuestsInitialized are not touched.
    for (auto* list :
         {&*data.CurrentSessionData->QuestProgressList, &*data.DailyQuestData->QuestProgressList}) {
        for (Nested<LuckySpinQuestProgressSaveData>& entry : *list) {
            if (!entry) continue;
            entry->Progress = 0;
            entry->IsClaimed = false;
        }
    }
    repository_.Save();
    RaiseDataChanged();
    GameEventBus::OnLuckySpinClaimableChanged.Invoke();
    return true;
}

bool LuckySpinService::TryResetShopForDebug(std::string& reason) {
    reason.clear();
    if (!EnsureCurrentSession(true)) {
        reason = kSessionUnavailable;
        return false;
    }
    LuckySpinSaveData& data = *SaveData();
    LuckySpinDailyShopSaveData& shop = *data.DailyShopData;
    shop.DailyFreeClaimCount = 0;
    shop.LastDailyFreeClaimTimestamp = 0;
    shop.RewardedAdClaimCount = 0;
    shop.LastRewardedAdClaimTimestamp = 0;
    shop.GemPurchaseCount = 0;
    // Package and exchange purchases are counted per session, unlike the daily counters above, so
    // they are emptied in the session data. DayKey keeps its value, so this does not count as a
    // new day.
    data.CurrentSessionData->IapPurchaseCountByCategory.emplace();
    data.CurrentSessionData->ExchangePurchaseCountByOfferId.emplace();
    repository_.Save();
    RaiseDataChanged();
    return true;
}

}  // namespace game
