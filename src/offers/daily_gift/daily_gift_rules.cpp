#include "offers/daily_gift/daily_gift_rules.h"

#include <algorithm>

#include "core/time/clock_rules.h"
#include "core/time/date_time_helper.h"

namespace game::DailyGiftRules {

namespace {

// The last claim in Unix seconds, never after now.
int64_t LastClaimSeconds(const DailyGiftSaveData& record, int64_t nowSeconds) {
    const engine::DateTime last =
        DateTimeHelper::ToDefaultDateTime(record.LastClaimDailyGiftTimeString.value_or(""));
    return ClockRules::PastStampNotAfterNow(last.ToUnixSeconds(), nowSeconds);
}

}  // namespace

bool NeverClaimed(const DailyGiftSaveData& record) {
    return record.LastClaimDailyGiftTimeString.value_or("").empty();
}

bool CanClaimToday(const DailyGiftSaveData& record, engine::DateTime utcNow) {
    if (NeverClaimed(record)) return true;
    const int64_t now = utcNow.ToUnixSeconds();
    return now - LastClaimSeconds(record, now) >= kSecondsBetweenGifts;
}

engine::DateTime GetNextClaimTime(const DailyGiftSaveData& record, engine::DateTime utcNow) {
    if (NeverClaimed(record)) return utcNow;
    return engine::DateTime::FromUnixSeconds(LastClaimSeconds(record, utcNow.ToUnixSeconds()) +
                                             kSecondsBetweenGifts);
}

bool AdvanceDay(DailyGiftSaveData& record, int totalWeeks, engine::DateTime utcNow) {
    if (NeverClaimed(record) || record.DayClaimed < record.DayProcess || !CanClaimToday(record, utcNow))
        return false;
    if (record.DayProcess < kDaysPerWeek) {
        ++record.DayProcess;
        return true;
    }
    record.DayProcess = 1;
    record.DayClaimed = 0;
    record.WeekId = record.WeekId < totalWeeks - 1 ? record.WeekId + 1 : 0;
    return true;
}

bool RepairDay(DailyGiftSaveData& record) {
    const int day = std::clamp(record.DayProcess, 1, kDaysPerWeek);
    const int claimed = std::clamp(record.DayClaimed, 0, day);
    if (day == record.DayProcess && claimed == record.DayClaimed) return false;
    record.DayProcess = day;
    record.DayClaimed = claimed;
    return true;
}

}  // namespace game::DailyGiftRules
