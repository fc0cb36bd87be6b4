/*
 * Decides whether another rewarded video may be watched today and counts the completed ones. The
 * count in the player record means something only together with its stored date: when that date is
 * due for a reset, readers treat the count as spent history, and RecordCompletedView writes a new
 * date and count together. Reading the quota never changes the record.
 */
#include "progression/end_game/end_game_rewarded_ad_quota.h"

#include <algorithm>

#include "config/remote_data/remote_config_datas.h"
#include "core/time/clock_rules.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"

namespace game {

namespace {

const PlayerData* EndGameQuotaPlayerData() {
    return DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
}

// The stored day's count still holds: today, or a later day of a clock since set back.
bool IsQuotaDayToday(const PlayerData& data, engine::DateTime utcNow) {
    return !ClockRules::IsDailyResetDue(data.EndGameRewardedAdDateUtcString.value_or(""),
                                        EndGameRewardedAdQuota::GetUtcDateKey(utcNow));
}

}  // namespace

bool EndGameRewardedAdQuota::IsUnlimited() {
    return RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit() == 0;
}

bool EndGameRewardedAdQuota::CanWatch() {
    return IsQuotaAvailable(EndGameQuotaPlayerData(), RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit(),
                            engine::DateTime::UtcNow());
}

bool EndGameRewardedAdQuota::IsQuotaAvailable(const PlayerData* data, int dailyLimit,
                                              engine::DateTime utcNow) {
    // The player check comes first, so without player data the answer is false even when the limit
    // is 0.
    if (data == nullptr) return false;
    if (dailyLimit == 0) return true;
    if (dailyLimit < 0) return false;
    if (IsQuotaDayToday(*data, utcNow)) return std::max(0, data->EndGameRewardedAdCount) < dailyLimit;
    return true;
}

void EndGameRewardedAdQuota::RecordCompletedView() {
    if (!DataManager::PlayerData || IsUnlimited()) return;
    PlayerData& data = *DataManager::PlayerData;
    // One reading of the clock serves both the day test and the stored key, so midnight cannot
    // fall between them.
    const engine::DateTime now = engine::DateTime::UtcNow();
    if (IsQuotaDayToday(data, now)) {
        // A negative stored count is taken as 0, so -3 becomes 1.
        data.EndGameRewardedAdCount = std::max(0, data.EndGameRewardedAdCount) + 1;
    } else {
        data.EndGameRewardedAdDateUtcString = GetUtcDateKey(now);
        data.EndGameRewardedAdCount = 1;
    }
    DataManager::SavePlayerData().Forget();
}

std::string EndGameRewardedAdQuota::GetUtcDateKey(engine::DateTime utcNow) {
    return EnergySystemRules::GetDateKey(utcNow);
}

int EndGameRewardedAdQuota::GetRemainingViews() {
    const int limit = RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit();
    // Unlimited is answered before the player check, so it holds without player data too.
    if (limit == 0) return kUnlimitedRemainingViews;
    const PlayerData* data = EndGameQuotaPlayerData();
    if (limit < 0 || data == nullptr) return 0;
    // A limit lowered during the day cannot give a negative result: limit 3 with 5 counted views
    // gives 0.
    if (IsQuotaDayToday(*data, engine::DateTime::UtcNow()))
        return std::max(0, limit - std::max(0, data->EndGameRewardedAdCount));
    return limit;
}

}  // namespace game
