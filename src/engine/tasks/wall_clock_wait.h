#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/task.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace engine {

// The monotonic clock that bounds waits on the outside world (servers, files, worker threads). Such a wait
// runs on this clock in every mode: a fixed frame step speeds up the simulation, never the network. It is
// the system's monotonic clock whatever device clock is installed: a stepped test or development clock
// moves with the frames, and a bound on a server must not.
class WallClock {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    static Clock::time_point Now();
    // Tests replace the clock; an empty function restores the real one. Reset at every boot.
    static void SetNowSource(std::function<Clock::time_point()> now);
};

// Resumes once `condition` holds (true) or `limit` of wall-clock time has passed since the call (false).
// The condition is tested at once, then once a task phase. A negative or NaN limit counts as 0; limits are
// capped at a million seconds. Main thread only.
Task<bool> WaitUntilOrWallClockLimit(std::function<bool()> condition, WallClock::Seconds limit);

namespace detail {

template <class T>
using LimitedValue = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

template <class T>
struct LimitedTask {
    bool ended = false;
    bool abandoned = false;  // the bounded wait ran out; nobody reads the outcome any more
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
};

template <class T>
Task<void> WatchLimitedTask(Task<T> task, std::shared_ptr<LimitedTask<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->value = true;
        } else {
            T value = co_await std::move(task);
            state->value.emplace(std::move(value));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->ended = true;
    // A failure after the wait gave up still reaches the one place for unobserved failures.
    if (state->abandoned && state->error) UnhandledTaskErrors::ReportFailure(state->error);
}

}  // namespace detail

// Awaits `task` for at most `limit` of wall-clock time. A void task answers whether it ended in time; any
// other answers its result, or none after the limit. A failure within the limit is thrown to the caller.
// After the limit the task runs on; its later failure goes to UnhandledTaskErrors.
template <class T>
Task<detail::LimitedValue<T>> WithWallClockLimit(Task<T> task, WallClock::Seconds limit) {
    auto state = std::make_shared<detail::LimitedTask<T>>();
    detail::WatchLimitedTask(std::move(task), state).Forget();
    std::function<bool()> ended = [state] { return state->ended; };
    Task<bool> wait = WaitUntilOrWallClockLimit(std::move(ended), limit);
    const bool inTime = co_await std::move(wait);
    if (!inTime) {
        state->abandoned = true;
        co_return detail::LimitedValue<T>{};
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (std::is_void_v<T>) {
        co_return true;
    } else {
        co_return std::move(state->value);
    }
}

}  // namespace engine
