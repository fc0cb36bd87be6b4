#pragma once

#include "engine/platform/log.h"
#include "engine/tasks/unhandled_task_errors.h"

#include <exception>
#include <string_view>

namespace engine {

// Inside a catch block only: logs the failure being handled under `what` (the context: whose call, what
// the code does instead). For code that cannot hand its work to GuardedCall, such as a coroutine that
// awaits inside the try.
inline void LogCaughtFailure(std::string_view what) {
    Log::Error("{} failed: {}", what, DescribeFailure(std::current_exception()));
}

// Runs one callback; a failure is logged under `what` and contained. True when the call returned.
template <class F>
bool GuardedCall(std::string_view what, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCaughtFailure(what);
        return false;
    }
}

}  // namespace engine
