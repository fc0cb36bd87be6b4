#pragma once

#include <chrono>
#include <exception>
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

// Steps the host, pausing briefly between frames so worker threads and servers get on, until the task
// ends; gives its result or throws its failure. Throws when it has not ended within a few seconds.
template <class T>
T AwaitOnHost(engine::TestHost& host, engine::Task<T> task) {
    constexpr int kMaxFrames = 5000;
    auto outcome = std::make_shared<detail::Outcome<T>>();
    engine::Task<void> capture = detail::Capture(std::move(task), outcome);
    for (int frame = 0; frame < kMaxFrames && !capture.IsCompleted(); ++frame) {
        host.Step();
        if (!capture.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!capture.IsCompleted()) throw std::runtime_error("the task did not end");
    if (outcome->error) std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

}  // namespace game::testing
