#pragma once

// Rules for every coroutine of the project, forced by GCC 12:
// - Await in two steps: a Task and the arguments of the call that makes it go in named locals first,
//   then `co_await` it in a statement of its own, storing the value in a local (a frame wait, which
//   cannot be moved, is awaited as made, in a statement of its own too). GCC 12 miscompiles a co_await
//   inside an if/while condition or a ?: operand (the coroutine is left unresumable or both arms run)
//   and frees temporaries of a co_await expression too early.
// - Take parameters by value: a reference parameter may dangle once the coroutine first suspends
//   (scripts/check_task_parameters.sh rejects a Task function taking one).

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/tasks/unhandled_task_errors.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct VoidResult {};

template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, VoidResult, T>;

// What a task's coroutine and its Task handle share. Main thread only.
template <class T>
struct TaskState {
    std::variant<std::monostate, StoredResult<T>, std::exception_ptr> result;
    std::coroutine_handle<> continuation;
    bool completed = false;
    bool observed = false;  // the result or failure reached an awaiter
    bool detached = false;  // no Task handle is left

    bool Failed() const { return result.index() == 2; }

    StoredResult<T> TakeResult() {
        observed = true;
        if (Failed()) std::rethrow_exception(std::get<2>(result));
        return std::move(std::get<1>(result));
    }
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // A coroutine destroyed before it finished (its scheduler or lock went away) takes the one
    // awaiting it along, so no frame is left suspended for ever.
    ~TaskPromiseBase() {
        if (state_ && !state_->completed) {
            if (auto continuation = std::exchange(state_->continuation, {})) continuation.destroy();
        }
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }

        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            std::shared_ptr<TaskState<T>> state = std::move(handle.promise().state_);
            handle.destroy();
            state->completed = true;
            if (state->continuation) return std::exchange(state->continuation, {});
            if (state->detached && state->Failed()) {
                state->observed = true;
                UnhandledTaskErrors::ReportFailure(std::get<2>(state->result));
            }
            return std::noop_coroutine();
        }

        void await_resume() noexcept {}
    };

    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state_->result.template emplace<2>(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();

    template <class U = T>
    void return_value(U&& value) {
        this->state_->result.template emplace<1>(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() { state_->result.emplace<1>(); }
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return state->completed; }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { state->continuation = awaiting; }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            state->TakeResult();
        } else {
            return state->TakeResult();
        }
    }
};

}  // namespace detail

// An eager coroutine task: it runs at once when called, up to its first wait. Awaiting it resumes
// the awaiter when it completes, with its result or its failure. Move-only. Dropping the handle
// (or Forget) leaves the coroutine running; a failure nobody awaits goes to UnhandledTaskErrors.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : state_(std::move(other.state_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->completed; }

    // Lets the task run on without a handle.
    void Forget() { Release(); }

    detail::TaskAwaiter<T> operator co_await() && { return {state_}; }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    void Release() {
        if (!state_) return;
        if (!state_->completed) {
            state_->detached = true;
        } else if (state_->Failed() && !state_->observed) {
            state_->observed = true;
            UnhandledTaskErrors::ReportFailure(std::get<2>(state_->result));
        }
        state_.reset();
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state_);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(state_);
}

}  // namespace detail
}  // namespace engine
