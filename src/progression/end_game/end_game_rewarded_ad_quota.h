#pragma once

#include <string>

#include "engine/text/date_time.h"

namespace game {

struct PlayerData;

// The daily quota of end-of-run rewarded videos, kept in the player record as the UTC day of the last
// counted view and the views counted that day; the day rolls over lazily on the first view of a new day.
// The limit is the stored preference (0: unlimited). Main thread.
class EndGameRewardedAdQuota {
public:
    EndGameRewardedAdQuota() = delete;

    static constexpr int kUnlimitedRemainingViews = 2147483647;

    static bool IsUnlimited();
    // Whether the current player may watch one more video now.
    static bool CanWatch();
    static bool IsQuotaAvailable(const PlayerData* data, int dailyLimit, engine::DateTime utcNow);
    // Counts one view for today and starts a save; nothing without player data or when unlimited.
    static void RecordCompletedView();
    // "yyyy-MM-dd" of the UTC date.
    static std::string GetUtcDateKey(engine::DateTime utcNow);
    // 2147483647 when unlimited, 0 without player data.
    static int GetRemainingViews();
};

}  // namespace game
