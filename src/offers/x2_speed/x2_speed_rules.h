#pragma once

#include <cstdint>
#include <string>

#include "engine/text/date_time.h"

namespace game {

// The double-speed fund's arithmetic; all times are Unix seconds. Sums and differences saturate at the
// 64-bit range instead of wrapping.
class X2SpeedRules {
public:
    X2SpeedRules() = delete;

    static constexpr int DefaultStarterMinutes = 60;
    static constexpr int DefaultAdMinutes = 120;

    // max(0, end - now).
    static int64_t RemainingSeconds(int64_t endTimeSeconds, int64_t nowSeconds);
    // The fund's clock: now, or the moment the freeze began while frozen.
    static int64_t ClockSeconds(int64_t frozenSinceSeconds, int64_t nowSeconds);
    // Freezes the fund while a speed card runs and restarts it, with what it had left, from the card's end.
    static void Reconcile(int64_t& endTimeSeconds, int64_t& frozenSinceSeconds, int64_t nowSeconds,
                          int64_t cardEndSeconds);
    // A running fund is extended; an empty one starts at now.
    static int64_t AddSeconds(int64_t endTimeSeconds, int64_t nowSeconds, int64_t seconds);
    // "mm:ss" with whole minutes (two hours read "120:00"); negative as "00:00".
    static std::string FormatMmSs(int64_t seconds);
    // The account was created on an earlier calendar day than the release date (both known).
    static bool IsLegacyPlayer(bool releaseDateEnabled, engine::DateTime releaseDate, bool createTimeKnown,
                               engine::DateTime createTime);
    static bool ShouldGrantStarter(bool alreadyGranted, bool x2Unlocked);
};

}  // namespace game
