/*
 * Counts rewarded-ad grants against a limit and decides when the count starts again, by the local
 * date or by a cool-down. The fields are references, so each change writes straight into the
 * caller's record. Remaining and CountGrant don't check for a restart, so call RestartIfDue before
 * them.
 */
#include "offers/rewarded_ad_quota.h"

#include <algorithm>
#include <optional>

#include "core/time/date_time_helper.h"
#include "core/time/energy_system_rules.h"

namespace game {

bool RewardedAdQuota::RestartIfDue(int cooldownHours, engine::DateTime utcNow, engine::DateTime localNow) {
    const int hours = std::max(1, cooldownHours);
    // Must precede the expiry test, which reads the start. With a start of 15:00, a clock now at
    // 12:00 and 4 hours of cool-down, the wait ends at 16:00 instead of 19:00.
    const bool movedBack = MoveCooldownStartNotAfter(utcNow);
    const bool due = HasCooldownStart(cooldownStart)
                         ? EnergySystemRules::HasRewardedAdCooldownExpired(*cooldownStart, hours, utcNow)
                         : EnergySystemRules::ShouldResetDailyQuota(dateKey.value_or(""), localNow);
    if (!due) return movedBack;
    dateKey = EnergySystemRules::GetDateKey(localNow);
    count = 0;
    // An empty start puts the quota back under the daily rule.
    cooldownStart = "";
    return true;
}

bool RewardedAdQuota::MoveCooldownStartNotAfter(engine::DateTime utcNow) {
    if (!HasCooldownStart(cooldownStart)) return false;
    const std::optional<engine::DateTime> start = DateTimeHelper::TryParseDefaultDateTime(*cooldownStart);
    // An unreadable start is left alone and counts as no change.
    if (!start || *start <= utcNow) return false;
    cooldownStart = DateTimeHelper::ToDefaultString(utcNow);
    return true;
}

int RewardedAdQuota::Remaining(int limit) const {
    return std::max(0, limit - count);
}

engine::TimeSpan RewardedAdQuota::TimeUntilRestart(int grants, const Text& start, int limit,
                                                   int cooldownHours, engine::DateTime utcNow,
                                                   engine::DateTime localNow) {
    if (grants < limit) return engine::TimeSpan();
    if (!HasCooldownStart(start)) return EnergySystemRules::TimeUntilNextLocalDay(localNow);
    return std::max(engine::TimeSpan(), EnergySystemRules::TimeUntilRewardedAdCooldownEnds(
                                            *start, std::max(1, cooldownHours), utcNow));
}

void RewardedAdQuota::CountGrant(int limit, engine::DateTime utcNow, engine::DateTime localNow) {
    ++count;
    dateKey = EnergySystemRules::GetDateKey(localNow);
    // Any grant at or past the limit sets the start, so a further grant would begin the cool-down
    // anew.
    if (count >= limit) cooldownStart = DateTimeHelper::ToDefaultString(utcNow);
}

}  // namespace game
