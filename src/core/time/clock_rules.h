#pragma once

#include <cstdint>
#include <string_view>

namespace game::ClockRules {

// The time rule every daily reset and stored stamp follows, so a clock set back reopens nothing and a
// clock set forward then back strands nothing.

// True when `todayKey` is a later day than `storedKey`; an empty or unreadable stored key resets. Keys are
// the standing day keys: "yyyy-MM-dd" (local and UTC dates) or "yyyyMMdd" (event days); the two may be
// compared with each other. An unreadable `todayKey` is a caller's fault: it logs an error and resets
// nothing.
bool IsDailyResetDue(std::string_view storedKey, std::string_view todayKey);

// A stored stamp (Unix seconds) of a past event later than now counts as now.
int64_t PastStampNotAfterNow(int64_t storedUnixSeconds, int64_t nowUnixSeconds);

}  // namespace game::ClockRules
