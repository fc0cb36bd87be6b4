#pragma once

#include <algorithm>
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

    // A cooldown lasts at least one hour; an empty or unreadable start never started one. A cooldown whose
    // end lies beyond the calendar never expires.
    static bool HasRewardedAdCooldownExpired(std::string_view cooldownStartTime, int cooldownHours,
                                             engine::DateTime utcNow);
    static engine::TimeSpan TimeUntilRewardedAdCooldownEnds(std::string_view cooldownStartTime,
                                                            int cooldownHours, engine::DateTime utcNow);

    // Any tier record with `EnergyCost` and `RequiredEnergy`; no tier needs nothing.
    template <class Tier>
    static int GetRequiredEnergy(const Tier* tier) {
        return tier == nullptr ? 0 : std::max(tier->EnergyCost, tier->RequiredEnergy);
    }

    // The sums below are taken without overflow; results stay within int.
    static int ClampStoredEnergy(int currentEnergy, int delta, int hardCap);
    static int CalculateNaturalRecovery(int currentEnergy, int recoveryCap, int elapsedSeconds,
                                        int intervalSeconds);
    static int CalculateSecondsUntilFull(int currentEnergy, int recoveryCap, int intervalSeconds,
                                         int elapsedSecondsInCurrentInterval);
    // Fills a missing count of claimed energy-unlock wins of an old save from its level progress.
    static int MigrateClaimedWinCount(int claimedWins, int levelProgress, int unlockWins);
};

}  // namespace game
