/*
 * Computes energy recovery, daily quota resets and ad cooldowns from the values passed in, keeping
 * no state and reading no clock. Callers supply the current time, local for the day rules and UTC
 * for the cooldowns. Both cooldown queries derive their end from the same helper, so the expiry
 * test and the time left agree on when it falls.
 */
#include "core/time/energy_system_rules.h"

#include <cstdint>
#include <limits>

#include "core/time/clock_rules.h"
#include "core/time/date_time_helper.h"
#include "engine/text/culture.h"

namespace game {
namespace {

// Start plus at least one hour, or the calendar's end when that lies beyond it. A start ahead of now (a
// clock set back) counts as now.
engine::DateTime CooldownEnd(engine::DateTime start, int cooldownHours, engine::DateTime utcNow) {
    start = std::min(start, utcNow);
    const int64_t hours = std::max(1, cooldownHours);
    const int64_t room = engine::DateTime::MaxTicks - start.Ticks();
    // Dividing the room instead of multiplying the hours keeps the check itself from overflowing:
    // the largest int of hours, in ticks, does not fit 64 bits.
    if (hours > room / engine::TimeSpan::TicksPerHour) return engine::DateTime::MaxValue();
    return start.AddTicks(hours * engine::TimeSpan::TicksPerHour);
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string EnergySystemRules::GetDateKey(engine::DateTime dateTime) {
    return dateTime.Format("yyyy-MM-dd", engine::Culture::Invariant());
}

bool EnergySystemRules::ShouldResetDailyQuota(std::string_view savedDate, engine::DateTime localNow) {
    // The key made here is in a layout the day rule reads, so a reset hinges on the saved date
    // alone.
    return ClockRules::IsDailyResetDue(savedDate, GetDateKey(localNow));
}

engine::TimeSpan EnergySystemRules::TimeUntilNextLocalDay(engine::DateTime localNow) {
    // At midnight exactly this is a full day, not zero.
    return localNow.Date().AddDays(1) - localNow;
}

bool EnergySystemRules::HasRewardedAdCooldownExpired(std::string_view cooldownStartTime, int cooldownHours,
                                                     engine::DateTime utcNow) {
    const engine::DateTime start = DateTimeHelper::ToDefaultDateTime(cooldownStartTime);
    // MinDateTime is also what an empty or unreadable text reads as, so it stands for no cooldown.
    if (start <= DateTimeHelper::MinDateTime()) return true;
    const engine::DateTime end = CooldownEnd(start, cooldownHours, utcNow);
    // MaxValue marks an end beyond the calendar, so it must be ruled out even when now has reached
    // it.
    return end < engine::DateTime::MaxValue() && utcNow >= end;
}

engine::TimeSpan EnergySystemRules::TimeUntilRewardedAdCooldownEnds(std::string_view cooldownStartTime,
                                                                    int cooldownHours,
                                                                    engine::DateTime utcNow) {
    const engine::DateTime start = DateTimeHelper::ToDefaultDateTime(cooldownStartTime);
    if (start <= DateTimeHelper::MinDateTime()) return engine::TimeSpan::Zero();
    return std::max(engine::TimeSpan::Zero(), CooldownEnd(start, cooldownHours, utcNow) - utcNow);
}

int EnergySystemRules::ClampStoredEnergy(int currentEnergy, int delta, int hardCap) {
    const int64_t sum = static_cast<int64_t>(currentEnergy) + delta;
    // A cap below 1 counts as 1, which keeps the clamp's bounds in order. With a cap of 10, 8 plus
    // 5 gives 10 and 3 minus 5 gives 0.
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::max(1, hardCap)));
}

int EnergySystemRules::CalculateNaturalRecovery(int currentEnergy, int recoveryCap, int64_t elapsedSeconds,
                                                int intervalSeconds) {
    const int64_t missing = static_cast<int64_t>(recoveryCap) - currentEnergy;
    if (missing <= 0 || intervalSeconds < 1) return 0;
    // With energy 3, cap 5 and an interval of 300 s, 1000 s hold three whole intervals but two
    // points are missing, so the result is 2. Negative elapsed time recovers nothing.
    return ClampToInt(std::min<int64_t>(std::max<int64_t>(0, elapsedSeconds / intervalSeconds), missing));
}

int EnergySystemRules::CalculateSecondsUntilFull(int currentEnergy, int recoveryCap, int intervalSeconds,
                                                 int64_t elapsedSecondsInCurrentInterval) {
    if (currentEnergy >= recoveryCap) return 0;
    const int64_t interval = std::max(1, intervalSeconds);
    const int64_t missing = static_cast<int64_t>(recoveryCap) - currentEnergy;
    // Kept below a whole interval, so at least one second is left while a point is missing. With
    // energy 3 of 5, 300 s intervals and 100 s elapsed, the result is 2 * 300 - 100 = 500.
    const int64_t elapsed = std::clamp<int64_t>(elapsedSecondsInCurrentInterval, 0, interval - 1);
    return ClampToInt(interval * missing - elapsed);
}

int64_t EnergySystemRules::ElapsedWholeSeconds(engine::DateTime from, engine::DateTime to) {
    return std::max<int64_t>(0, (to - from).Ticks() / engine::TimeSpan::TicksPerSecond);
}

int EnergySystemRules::MigrateClaimedWinCount(int claimedWins, int levelProgress, int unlockWins) {
    // A positive count is kept as it is. Otherwise the result is capped at one less than the level
    // progress: progress 4 with 5 unlock wins gives 3, with 2 unlock wins gives 2.
    if (claimedWins > 0 || levelProgress < 2) return claimedWins;
    return std::min(std::max(1, unlockWins), levelProgress - 1);
}

}  // namespace game
