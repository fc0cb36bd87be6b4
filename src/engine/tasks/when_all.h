#pragma once

#include <exception>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

// Completes when every task has; then throws the first failure in list order, if any.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstFailure;
    for (Task<void>& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

// The results in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstFailure;
    for (Task<T>& task : tasks) {
        try {
            results.push_back(co_await std::move(task));
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    co_return results;
}

}  // namespace engine
