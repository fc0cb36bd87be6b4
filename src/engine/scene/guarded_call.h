#pragma once

#include <spdlog/spdlog.h>

#include <exception>

namespace engine {

// Runs one callback of an object; a failure is logged and does not stop the rest of the frame.
template <class F>
void GuardedCall(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        spdlog::error("{} failed: {}", what, e.what());
    } catch (...) {
        spdlog::error("{} failed", what);
    }
}

}  // namespace engine
