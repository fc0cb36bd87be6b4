#pragma once

#include <cstdint>

namespace game {

// How a challenge's attempts refill and grow.
struct ChallengeAttemptConfig {
    // Attempts restored at each daily reset; below 1 the challenge has unlimited attempts.
    int32_t DailyRecoveryCap = 3;
    // Local hour of the daily reset, used clamped to 0..23.
    int32_t DailyResetHour = 0;
    // Rewarded-ad views a day that grant attempts; 0 or less: none.
    int32_t MaxExtraAttemptsPerDay = 0;
    // Attempts one ad view grants; below 1 grants 1.
    int32_t AttemptsPerAd = 1;

    bool IsUnlimited() const { return DailyRecoveryCap < 1; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DailyRecoveryCap", self.DailyRecoveryCap);
        v.Member("DailyResetHour", self.DailyResetHour);
        v.Member("MaxExtraAttemptsPerDay", self.MaxExtraAttemptsPerDay);
        v.Member("AttemptsPerAd", self.AttemptsPerAd);
    }
};

}  // namespace game
