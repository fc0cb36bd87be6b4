#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/tasks/intrusive_list.h"

namespace engine {

// Thrown by a wait or task whose cancellation was requested.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

// A cancellation callback that lives wherever its owner puts it (no allocation per wait).
struct CancellationCallbackNode : ListLink {
    void (*invoke)(CancellationCallbackNode& self) = nullptr;
};

// Shared state of one source and its tokens. Thread-safe.
class CancellationState {
public:
    bool IsCancellationRequested() const { return canceled_.load(std::memory_order_acquire); }

    // Adds the callback; false (and nothing added) when cancellation was already requested.
    bool Add(CancellationCallbackNode& node);
    // Removes the callback; when it is running on another thread, waits until it returns.
    void Remove(CancellationCallbackNode& node);
    // Marks the state canceled and runs the callbacks once, on the calling thread.
    void Cancel();
    // Forgets every callback; a later Cancel does nothing.
    void Dispose();

private:
    mutable std::mutex mutex_;
    std::condition_variable callbackReturned_;
    std::atomic<bool> canceled_{false};
    bool disposed_ = false;
    IntrusiveList<CancellationCallbackNode> callbacks_;
    CancellationCallbackNode* running_ = nullptr;
    std::thread::id runningThread_;
};

}  // namespace detail

// Keeps a callback registered; unregisters on Dispose or destruction.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    struct FunctionNode : detail::CancellationCallbackNode {
        std::function<void()> callback;
        static void Invoke(detail::CancellationCallbackNode& self);
    };

    std::shared_ptr<detail::CancellationState> state_;
    std::unique_ptr<FunctionNode> node_;
};

// Observes one source; the default token is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Runs `callback` once when cancellation is requested (at once if it already was). A failing
    // callback is reported to UnhandledTaskErrors.
    CancellationRegistration Register(std::function<void()> callback) const;

    const std::shared_ptr<detail::CancellationState>& State() const { return state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Owns a cancellation; Cancel runs the callbacks of its tokens on the calling thread.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource() { Dispose(); }

    // A source that is canceled when any of `tokens` is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    template <class... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const Tokens&... tokens) {
        return CreateLinkedTokenSource({CancellationToken(tokens)...});
    }

    void Cancel();
    // Drops the callbacks and the links to parent tokens; Cancel afterwards does nothing.
    void Dispose();
    bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationRegistration> parentLinks_;
};

}  // namespace engine
