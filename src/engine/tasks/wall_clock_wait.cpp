/*
 * Polls a condition once per frame until it holds or a deadline on a monotonic clock passes; a
 * static clock source, emptied by a registered reset, can replace the system clock.
 */
#include "engine/tasks/wall_clock_wait.h"

#include <algorithm>

#include "engine/platform/device_clock.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"

namespace engine {

namespace {

constexpr double kLongestLimitSeconds = 1e6;

std::function<WallClock::Clock::time_point()>& NowSource() {
    static std::function<WallClock::Clock::time_point()> source;
    return source;
}

const StaticResetRegistration kWallClockWaitReset{"WallClock", [] { NowSource() = nullptr; }};

}  // namespace

WallClock::Clock::time_point WallClock::Now() {
    return NowSource() ? NowSource()() : RealDeviceClock::SystemMonotonicNow();
}

void WallClock::SetNowSource(std::function<Clock::time_point()> now) {
    NowSource() = std::move(now);
}

Task<bool> WaitUntilOrWallClockLimit(std::function<bool()> conditionIn, WallClock::Seconds limit) {
    const std::function<bool()> condition = std::move(conditionIn);
    // NaN fails the comparison and becomes 0; the cap keeps a huge or infinite limit from
    // overflowing the integer duration in the cast below.
    const double seconds = limit.count() > 0 ? std::min(limit.count(), kLongestLimitSeconds) : 0.0;
    const auto deadline = WallClock::Now() +
                          std::chrono::duration_cast<WallClock::Clock::duration>(WallClock::Seconds(seconds));
    while (true) {
        // Tested before the deadline, so a limit of 0 still answers true when the condition
        // already holds.
        if (condition()) co_return true;
        if (WallClock::Now() >= deadline) co_return false;
        co_await NextFrame();
    }
}

}  // namespace engine
