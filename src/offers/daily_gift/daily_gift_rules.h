#pragma once

#include "data/records/offer_records.h"
#include "engine/text/date_time.h"

namespace game::DailyGiftRules {

// The rules of the seven-day gift over its save record, at a given universal time. One gift is due every
// 24 hours after the last claim; a last claim stamped after now (a clock set back) counts as now, so
// moving the clock back opens nothing.

inline constexpr int kDaysPerWeek = 7;
inline constexpr int64_t kSecondsBetweenGifts = 24 * 60 * 60;

// True when the gift was never taken (no stamp).
bool NeverClaimed(const DailyGiftSaveData& record);
// Never taken, or 24 hours have passed since the last claim; an unreadable stamp counts as long past.
bool CanClaimToday(const DailyGiftSaveData& record, engine::DateTime utcNow);
// The last claim plus 24 hours; now when never taken.
engine::DateTime GetNextClaimTime(const DailyGiftSaveData& record, engine::DateTime utcNow);
// Once the current day was taken and 24 hours have passed: the next day opens, after day 7 day 1 of the
// next authored week (week 0 after the last). One step per call, however long the player was away. True
// when the record changed.
bool AdvanceDay(DailyGiftSaveData& record, int totalWeeks, engine::DateTime utcNow);
// Puts a day outside 1 to 7 (a save from before the day was stored) back in the week; true when changed.
bool RepairDay(DailyGiftSaveData& record);

}  // namespace game::DailyGiftRules
