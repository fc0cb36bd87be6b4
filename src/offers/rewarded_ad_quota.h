#pragma once

#include <cstdint>

#include "data/records/record_types.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace game {

// A rewarded-ad quota kept in three fields of the save record: the grants of the running quota, the local
// date key ("yyyy-MM-dd") of the last grant or restart, and the UTC time at which the quota was used up
// (empty while it is not). Without a cool-down start the quota restarts on a new local date; once used up it
// restarts only when its cool-down (at least one hour) has run out, whatever the date. A local date before
// the stored one restarts nothing, and a cool-down start ahead of now (a clock set back) is moved back to
// now, so setting the device's date back and forth gives no extra grants. Main thread only.
struct RewardedAdQuota {
    int32_t& count;
    Text& dateKey;
    Text& cooldownStart;

    static bool HasCooldownStart(const Text& start) { return start && !start->empty(); }

    // Moves a cool-down start ahead of now back to now, then restarts the quota when it is due; answers
    // whether anything changed (the caller saves).
    bool RestartIfDue(int cooldownHours, engine::DateTime utcNow, engine::DateTime localNow);
    // max(0, limit - count).
    int Remaining(int limit) const;
    // Zero while grants remain (grants below limit); else the time to the next local midnight without a
    // cool-down start, or to the cool-down's end (zero for an unreadable start).
    static engine::TimeSpan TimeUntilRestart(int grants, const Text& start, int limit, int cooldownHours,
                                             engine::DateTime utcNow, engine::DateTime localNow);
    // Counts one grant dated today; the grant that reaches the limit starts the cool-down at utcNow.
    void CountGrant(int limit, engine::DateTime utcNow, engine::DateTime localNow);

private:
    // True when it moved the start.
    bool MoveCooldownStartNotAfter(engine::DateTime utcNow);
};

}  // namespace game
