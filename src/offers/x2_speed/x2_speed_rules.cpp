#include "offers/x2_speed/x2_speed_rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

int64_t X2SpeedRules::RemainingSeconds(int64_t endTimeSeconds, int64_t nowSeconds) {
    return std::max<int64_t>(0, endTimeSeconds - nowSeconds);
}

int64_t X2SpeedRules::ClockSeconds(int64_t frozenSinceSeconds, int64_t nowSeconds) {
    return frozenSinceSeconds < 1 ? nowSeconds : frozenSinceSeconds;
}

void X2SpeedRules::Reconcile(int64_t& endTimeSeconds, int64_t& frozenSinceSeconds, int64_t nowSeconds,
                             int64_t cardEndSeconds) {
    if (frozenSinceSeconds > 0) {
        if (nowSeconds < cardEndSeconds) return;
        const int64_t resume = std::max(frozenSinceSeconds, std::min(nowSeconds, cardEndSeconds));
        const int64_t remaining = std::max<int64_t>(0, endTimeSeconds - frozenSinceSeconds);
        if (remaining > 0) endTimeSeconds = resume + remaining;
        frozenSinceSeconds = 0;
        return;
    }
    if (nowSeconds < cardEndSeconds) frozenSinceSeconds = nowSeconds;
}

int64_t X2SpeedRules::AddSeconds(int64_t endTimeSeconds, int64_t nowSeconds, int64_t seconds) {
    return std::max(nowSeconds, endTimeSeconds) + std::max<int64_t>(0, seconds);
}

std::string X2SpeedRules::FormatMmSs(int64_t seconds) {
    const int64_t clamped = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}", clamped / 60, clamped % 60);
}

}  // namespace game
