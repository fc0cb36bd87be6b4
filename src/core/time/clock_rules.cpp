/*
 * Decides whether a new day has begun by parsing both day keys into dates instead of comparing
 * text, so keys in either layout can be mixed. Today's key is read first, and if that fails
 * nothing resets, whatever the stored key holds.
 */
#include "core/time/clock_rules.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"

namespace game::ClockRules {
namespace {

std::optional<engine::DateTime> ReadDayKey(std::string_view key) {
    const engine::Culture& invariant = engine::Culture::Invariant();
    if (auto day = engine::DateTime::TryParseExact(key, "yyyy-MM-dd", invariant)) return day;
    return engine::DateTime::TryParseExact(key, "yyyyMMdd", invariant);
}

}  // namespace

bool IsDailyResetDue(std::string_view storedKey, std::string_view todayKey) {
    const std::optional<engine::DateTime> today = ReadDayKey(todayKey);
    if (!today) {
        engine::Log::Error("clock: today's day key \"" + std::string(todayKey) + "\" is unreadable");
        return false;
    }
    const std::optional<engine::DateTime> stored = ReadDayKey(storedKey);
    // Strictly later, so the same day or a clock set back gives false; an unreadable stored key is
    // tested first because it has no date to compare.
    return !stored || today->Date() > stored->Date();
}

int64_t PastStampNotAfterNow(int64_t storedUnixSeconds, int64_t nowUnixSeconds) {
    return std::min(storedUnixSeconds, nowUnixSeconds);
}

}  // namespace game::ClockRules
