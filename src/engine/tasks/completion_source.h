#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/parked_coroutines.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace detail {

// The one-shot outcome and the coroutines awaiting it. Setting is thread-safe; awaiting happens on
// the main thread.
template <class T>
class CompletionState {
public:
    using Outcome = std::variant<StoredResult<T>, std::exception_ptr>;

    bool TrySet(Outcome outcome) {
        std::vector<Waiter> waiters;
        {
            std::lock_guard lock(mutex_);
            if (outcome_) return false;
            outcome_.emplace(std::move(outcome));
            waiters.swap(waiters_);
        }
        for (const Waiter& waiter : waiters) waiter.parkedOn->Wake(waiter.parked);
        return true;
    }

    bool IsCompleted() const {
        std::lock_guard lock(mutex_);
        return outcome_.has_value();
    }

    struct Awaiter {
        CompletionState& state;

        bool await_ready() const { return state.IsCompleted(); }

        bool await_suspend(std::coroutine_handle<> handle) {
            std::lock_guard lock(state.mutex_);
            if (state.outcome_) return false;
            const std::shared_ptr<ParkedCoroutines>& parkedOn = TaskScheduler::RequireCurrent().Parked();
            auto parked = std::make_shared<ParkedCoroutine>(handle);
            parkedOn->Park(parked);
            state.waiters_.push_back({std::move(parked), parkedOn});
            return true;
        }

        // The outcome never changes once set, so it is read without the lock.
        StoredResult<T> await_resume() const {
            if (state.outcome_->index() == 1) std::rethrow_exception(std::get<1>(*state.outcome_));
            return std::get<0>(*state.outcome_);
        }
    };

private:
    // Holds the scheduler's list, not the scheduler: a set after the scheduler ended wakes nothing.
    struct Waiter {
        std::shared_ptr<ParkedCoroutine> parked;
        std::shared_ptr<ParkedCoroutines> parkedOn;
    };

    mutable std::mutex mutex_;
    std::optional<Outcome> outcome_;
    std::vector<Waiter> waiters_;
};

}  // namespace detail

// A one-shot completion. The first of TrySetResult, TrySetException and TrySetCanceled wins; they may
// be called from any thread. Awaiters of Task() resume at once when it is set on the main thread, and
// in the next task phase when it is set from another thread; a scheduler that ends first destroys
// its awaiters, and setting the source afterwards is safe. Copies share the completion; when the
// last copy goes without setting it, it is set canceled, so no awaiter waits for ever.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<State>()), guard_(std::make_shared<BrokenGuard>(state_)) {}

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return state_->TrySet(typename State::Outcome(std::in_place_index<0>, std::move(value)));
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return state_->TrySet(typename State::Outcome(std::in_place_index<0>)); }
    bool TrySetException(std::exception_ptr error) {
        return state_->TrySet(typename State::Outcome(std::in_place_index<1>, std::move(error)));
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const { return state_->IsCompleted(); }

    // Completes with the outcome; each call gives a task of its own, and all of them see the same outcome.
    engine::Task<T> Task() const { return Await(state_); }

private:
    using State = detail::CompletionState<T>;

    struct BrokenGuard {
        std::shared_ptr<State> state;
        explicit BrokenGuard(std::shared_ptr<State> s) : state(std::move(s)) {}
        ~BrokenGuard() { state->TrySet(typename State::Outcome(std::in_place_index<1>, Broken())); }
    };

    static std::exception_ptr Broken() { return std::make_exception_ptr(OperationCanceledException()); }

    static engine::Task<T> Await(std::shared_ptr<State> state) {
        if constexpr (std::is_void_v<T>) {
            co_await typename State::Awaiter{*state};
        } else {
            co_return co_await typename State::Awaiter{*state};
        }
    }

    std::shared_ptr<State> state_;
    std::shared_ptr<BrokenGuard> guard_;
};

}  // namespace engine
