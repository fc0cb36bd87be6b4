#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace game {

// Pure rules of energy (hearts), daily quotas and rewarded-ad cooldowns.
class EnergySystemRules {
public:
    // The storage cap when no heart configuration says otherwise.
    static constexpr int DefaultEnergyHardCap = 999;

    // "yyyy-MM-dd" of the date part, invariant culture.
    static std::string GetDateKey(engine::DateTime dateTime);
    // True when today's key is a later day than the saved one, or the saved one is empty or unreadable.
    static bool ShouldResetDailyQuota(std::string_view savedDate, engine::DateTime localNow);
    static engine::TimeSpan TimeUntilNextLocalDay(engine::DateTime localNow);

    // A cooldown lasts at least one hour; an empty or unreadable start never started one, and a start
    // ahead of now (a clock set back) counts as now. A cooldown whose end lies beyond the calendar never
    // expires.
    static bool HasRewardedAdCooldownExpired(std::string_view cooldownStartTime, int cooldownHours,
                                             engine::DateTime utcNow);
    static engine::TimeSpan TimeUntilRewardedAdCooldownEnds(std::string_view cooldownStartTime,
                                                            int cooldownHours, engine::DateTime utcNow);

    // Any tier record with `EnergyCost` and `RequiredEnergy`; no tier needs nothing.
    template <class Tier>
    static int GetRequiredEnergy(const Tier* tier) {
        return tier == nullptr ? 0 : std::max(tier->EnergyCost, tier->RequiredEnergy);
    }

    // The sums below are taken in 64 bits; results saturate within int.
    static int ClampStoredEnergy(int currentEnergy, int delta, int hardCap);
    // Whole intervals elapsed, at most the points missing below the cap; 0 at the cap or for an interval
    // below 1 s.
    static int CalculateNaturalRecovery(int currentEnergy, int recoveryCap, int64_t elapsedSeconds,
                                        int intervalSeconds);
    // The intervals missing below the cap less the part of the running one already elapsed.
    static int CalculateSecondsUntilFull(int currentEnergy, int recoveryCap, int intervalSeconds,
                                         int64_t elapsedSecondsInCurrentInterval);
    // Whole seconds from `from` to `to`, rounded down; 0 when `to` is not later.
    static int64_t ElapsedWholeSeconds(engine::DateTime from, engine::DateTime to);
    // Fills a missing count of claimed energy-unlock wins of an old save from its level progress.
    static int MigrateClaimedWinCount(int claimedWins, int levelProgress, int unlockWins);
};

}  // namespace game
