#pragma once

#include <cstdint>
#include <string>

#include "core/time/time_event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"

namespace game {

// The game's one-second heartbeat and its day-change events. All readings come from the device clock.
// Main thread only, except adding and removing subscribers.
class TimeService {
public:
    // Once a second of real time (not slowed by pause, not sped up by double speed).
    static inline TimeEvent OnSecondTick;
    // The UTC date changed since the last wake-up.
    static inline TimeEvent OnDayChanged;
    // The device's local date changed since the last wake-up.
    static inline TimeEvent OnLocalDayChanged;

    // Starts the clock with today's dates as baselines, so no day event fires for the starting day. Does
    // nothing while the clock runs; logs an error and stays stopped without a task runtime.
    static void Init();
    // Stops the clock; no further event is raised by the loop that ran. Init may start it again.
    static void Dispose();
    static bool IsRunning();

    static engine::DateTime LocalNow();
    // The UTC instant of a local wall time in the device's zone: a time the zone skips gives the first
    // instant after the gap, a time it shows twice the earlier instant.
    static engine::DateTime LocalToUniversal(engine::DateTime local);
    // Unix seconds of now, UTC, whole seconds.
    static int64_t NowSeconds();
    // Unix seconds of 00:00 UTC of today's UTC date.
    static int64_t TodayUtcSeconds();
    // "59m59s" below an hour, else "50h00m"; a past end reads "00m00s".
    static std::string TimeRemaining(int64_t endUtcSeconds);

private:
    static engine::Task<> RunAsync(engine::CancellationToken token);
    // Raises the day events that are due, then the second tick; stops early once the token is canceled.
    static void Wake(const engine::CancellationToken& token);
};

}  // namespace game
