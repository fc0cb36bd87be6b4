/*
 * Formats the gap between two Unix times, in minutes and seconds or, from 3600 s on, hours and
 * minutes.
 */
#include "core/time/time_remaining.h"

#include <limits>

#include "engine/text/string_format.h"

namespace game {

std::string TimeRemaining(int64_t endUtcSeconds, int64_t nowUtcSeconds) {
    int64_t seconds = 0;
    // The difference stays 0 unless the end is later, and a gap too wide for 64 bits becomes the
    // largest value instead of wrapping negative.
    if (endUtcSeconds > nowUtcSeconds && __builtin_sub_overflow(endUtcSeconds, nowUtcSeconds, &seconds)) {
        seconds = std::numeric_limits<int64_t>::max();
    }
    const engine::Culture& culture = engine::Culture::Invariant();
    if (seconds < 3600) return engine::Format(culture, "{0:00}m{1:00}s", seconds % 3600 / 60, seconds % 60);
    // For example, 7325 s gives 2 hours and 125 / 60 = 2 minutes, "02h02m"; the 5 s are dropped.
    return engine::Format(culture, "{0:00}h{1:00}m", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace game
