#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "engine/tasks/task.h"
#include "engine/test_host.h"

namespace game::testing {

namespace detail {

template <class T>
struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
};

template <class T>
engine::Task<void> Capture(engine::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value = true;
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
}

}  // namespace detail

// How long a test waits, in wall-clock time, for something outside the simulation (a server, a worker
// thread): long enough for a loaded machine, short enough to fail a hung test plainly.
inline constexpr std::chrono::seconds kWallClockPatience{30};

// Steps the host, pausing briefly between frames so worker threads and servers get on, until the
// predicate holds (checked before each frame); false when `patience` of wall-clock time ran out first.
inline bool StepUntilOrWallClockLimit(engine::TestHost& host, const std::function<bool()>& predicate,
                                      std::chrono::steady_clock::duration patience = kWallClockPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Steps the host as above until the task ends; gives its result or throws its failure. Throws when it has
// not ended within the wall-clock patience.
template <class T>
T AwaitOnHost(engine::TestHost& host, engine::Task<T> task) {
    auto outcome = std::make_shared<detail::Outcome<T>>();
    engine::Task<void> capture = detail::Capture(std::move(task), outcome);
    if (!StepUntilOrWallClockLimit(host, [&] { return capture.IsCompleted(); }))
        throw std::runtime_error("the task did not end");
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

}  // namespace game::testing
