#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class OperationStatus { None, Succeeded, Failed };

// The outcome of one content-delivery operation: a status, a result and, when failed, an error message.
// The caller ends it with Release, which drops the result; the system counts the operations still open,
// so a caller that forgets one shows. Copies share one operation.
template <class T>
class ContentOperation {
public:
    ContentOperation() = default;

    // An operation that stays open until released; openCount is the system's tally.
    static ContentOperation Open(std::shared_ptr<int> openCount, OperationStatus status, T result,
                                 std::string error = {}) {
        ContentOperation operation(status, std::move(result), std::move(error));
        operation.state_->openCount = std::move(openCount);
        if (operation.state_->openCount) ++*operation.state_->openCount;
        return operation;
    }
    // An operation that released itself: nothing to release, the result stays readable.
    static ContentOperation Closed(OperationStatus status, T result, std::string error = {}) {
        ContentOperation operation(status, std::move(result), std::move(error));
        operation.state_->released = true;
        return operation;
    }

    bool IsValid() const { return state_ != nullptr; }
    OperationStatus Status() const { return state_ ? state_->status : OperationStatus::None; }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    // A default value once released.
    const T& Result() const { return state_ ? state_->result : Empty(); }
    // The error message of a failed operation; empty otherwise.
    const std::string& OperationException() const { return state_ ? state_->error : EmptyText(); }

    // Ends the operation; a second release does nothing.
    void Release() {
        if (!state_ || state_->released) return;
        state_->released = true;
        state_->result = T{};
        if (state_->openCount) --*state_->openCount;
        state_->openCount.reset();
    }

private:
    struct State {
        OperationStatus status = OperationStatus::None;
        T result{};
        std::string error;
        bool released = false;
        std::shared_ptr<int> openCount;
    };

    ContentOperation(OperationStatus status, T result, std::string error)
        : state_(std::make_shared<State>()) {
        state_->status = status;
        state_->result = std::move(result);
        state_->error = std::move(error);
    }

    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    static const std::string& EmptyText() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<State> state_;
};

// Releases an operation when it goes, also when an exception or an early return leaves the scope.
template <class T>
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(ContentOperation<T>& operation) : operation_(operation) {}
    ~ReleaseOnExit() { operation_.Release(); }
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

private:
    ContentOperation<T>& operation_;
};

}  // namespace engine
