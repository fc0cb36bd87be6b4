#pragma once

#include "engine/platform/log.h"

#include <exception>

namespace engine {

// Runs one callback of an object; a failure is logged and does not stop the rest of the frame.
template <class F>
void GuardedCall(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        Log::Error("{} failed", what);
    }
}

}  // namespace engine
