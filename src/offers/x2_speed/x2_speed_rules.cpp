/*
 * Pure arithmetic behind the double-speed fund: the functions keep no state and read no clock, so
 * the caller passes in now and stores what comes back. A fund is an end time plus a freeze moment,
 * where a freeze moment below 1 means it is running.
 */
#include "offers/x2_speed/x2_speed_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Two numbers overflow a sum only when they share a sign, so the sign of b alone tells which limit
// was passed.
int64_t SaturatingX2Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingX2Subtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

int64_t X2SpeedRules::RemainingSeconds(int64_t endTimeSeconds, int64_t nowSeconds) {
    return std::max<int64_t>(0, SaturatingX2Subtract(endTimeSeconds, nowSeconds));
}

int64_t X2SpeedRules::ClockSeconds(int64_t frozenSinceSeconds, int64_t nowSeconds) {
    return frozenSinceSeconds < 1 ? nowSeconds : frozenSinceSeconds;
}

void X2SpeedRules::Reconcile(int64_t& endTimeSeconds, int64_t& frozenSinceSeconds, int64_t nowSeconds,
                             int64_t cardEndSeconds) {
    if (frozenSinceSeconds > 0) {
        if (nowSeconds < cardEndSeconds) return;
        // Fund end 1000, frozen at 400, card end 700, now 750: 600 seconds were left, so the new
        // end is 700 + 600 = 1300. With a card end of 0 the freeze moment wins and the end stays
        // 1000.
        const int64_t resume = std::max(frozenSinceSeconds, std::min(nowSeconds, cardEndSeconds));
        const int64_t remaining = RemainingSeconds(endTimeSeconds, frozenSinceSeconds);
        if (remaining > 0) endTimeSeconds = SaturatingX2Add(resume, remaining);
        frozenSinceSeconds = 0;
        return;
    }
    // An empty fund is frozen too, so time added during the card counts from this moment.
    if (nowSeconds < cardEndSeconds) frozenSinceSeconds = nowSeconds;
}

int64_t X2SpeedRules::AddSeconds(int64_t endTimeSeconds, int64_t nowSeconds, int64_t seconds) {
    return SaturatingX2Add(std::max(nowSeconds, endTimeSeconds), std::max<int64_t>(0, seconds));
}

std::string X2SpeedRules::FormatMmSs(int64_t seconds) {
    const int64_t clamped = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}", clamped / 60, clamped % 60);
}

bool X2SpeedRules::IsLegacyPlayer(bool releaseDateEnabled, engine::DateTime releaseDate, bool createTimeKnown,
                                  engine::DateTime createTime) {
    return releaseDateEnabled && createTimeKnown && createTime.Date() < releaseDate.Date();
}

bool X2SpeedRules::ShouldGrantStarter(bool alreadyGranted, bool x2Unlocked) {
    return x2Unlocked && !alreadyGranted;
}

}  // namespace game
