/*
 * Pairs a condition with the caller's token and returns the wait in place, as it can be neither
 * copied nor moved. Nothing is scheduled here: the end frame or time is fixed when the coroutine
 * suspends.
 */
#include "engine/tasks/frame_waits.h"

namespace engine {
namespace detail {

double DelayCondition::Clock(const FrameTime& time, DelayType type) {
    switch (type) {
        case DelayType::Unscaled:
            return time.unscaledTime;
        case DelayType::Realtime:
            return time.realtimeSinceStartup;
        case DelayType::Scaled:
            break;
    }
    return time.time;
}

}  // namespace detail

FrameCountWait NextFrame(CancellationToken token) {
    return DelayFrame(1, std::move(token));
}

FrameCountWait DelayFrame(int64_t frames, CancellationToken token) {
    return {detail::FrameCountCondition{frames}, std::move(token)};
}

DelayWait Delay(double seconds, DelayType type, CancellationToken token) {
    // Negated so that NaN, which fails every comparison, becomes 0 just as -2 does; a NaN end time
    // would never be reached.
    if (!(seconds > 0)) seconds = 0;
    return {detail::DelayCondition{seconds, type}, std::move(token)};
}

DelayWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, std::move(token));
}

PredicateWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return {detail::PredicateCondition{std::move(predicate)}, std::move(token)};
}

}  // namespace engine
