/*
 * Delivers a cancellation request to registered callbacks. A source, its tokens and their
 * registrations share one CancellationState: Register links a node into its list, and Cancel pops
 * the nodes one by one and invokes them with the mutex released. Disposing a registration unlinks
 * its node, or waits while another thread is running it. A linked source holds registrations on
 * its parent tokens that cancel its own state.
 */
#include "engine/tasks/cancellation.h"

#include "engine/tasks/unhandled_task_errors.h"

namespace engine {
namespace detail {

bool CancellationState::Add(CancellationCallbackNode& node) {
    std::lock_guard lock(mutex_);
    // Checked under the mutex that Cancel holds when it sets the flag, so a node is either queued
    // before the drain or refused here. After Dispose, true is returned without linking the node.
    if (IsCancellationRequested()) return false;
    if (!disposed_) callbacks_.PushBack(node);
    return true;
}

void CancellationState::Remove(CancellationCallbackNode& node) {
    std::unique_lock lock(mutex_);
    if (node.IsLinked()) {
        node.Unlink();
        return;
    }
    // A callback removing its own node must not wait for itself. Another thread has to wait,
    // because the registration frees the node right after this returns.
    if (running_ == &node && runningThread_ != std::this_thread::get_id()) {
        callbackReturned_.wait(lock, [&] { return running_ != &node; });
    }
}

void CancellationState::Cancel() {
    std::unique_lock lock(mutex_);
    if (disposed_ || IsCancellationRequested()) return;
    canceled_.store(true, std::memory_order_release);
    runningThread_ = std::this_thread::get_id();
    while (CancellationCallbackNode* node = callbacks_.PopFront()) {
        running_ = node;
        // Callbacks may call Add, Remove or Dispose on this state, which would deadlock if the
        // mutex were still held.
        lock.unlock();
        // The node may be gone once the callback returns.
        node->invoke(*node);
        lock.lock();
        running_ = nullptr;
        callbackReturned_.notify_all();
    }
}

void CancellationState::Dispose() {
    std::lock_guard lock(mutex_);
    disposed_ = true;
    callbacks_.Clear();
}

}  // namespace detail

void CancellationRegistration::FunctionNode::Invoke(detail::CancellationCallbackNode& self) {
    // An exception escaping from here would end the loop in Cancel and leave the remaining
    // callbacks unrun.
    try {
        static_cast<FunctionNode&>(self).callback();
    } catch (...) {
        UnhandledTaskErrors::ReportFailure(std::current_exception());
    }
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        node_ = std::move(other.node_);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    // The list holds a plain pointer to the node, so it is removed before the node is freed.
    if (state_ && node_) state_->Remove(*node_);
    node_.reset();
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (!state_) return registration;
    auto node = std::make_unique<CancellationRegistration::FunctionNode>();
    node->invoke = &CancellationRegistration::FunctionNode::Invoke;
    node->callback = std::move(callback);
    // Cancellation came first: the callback runs now, on the registering thread, and the returned
    // registration is empty.
    if (!state_->Add(*node)) {
        node->invoke(*node);
        return registration;
    }
    registration.state_ = state_;
    registration.node_ = std::move(node);
    return registration;
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        parentLinks_ = std::move(other.parentLinks_);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    for (const CancellationToken& token : tokens) {
        // The lambda captures the state, not the source, which may be moved. A token that is
        // already canceled cancels the linked state during this call.
        linked.parentLinks_.push_back(token.Register([state = linked.state_] { state->Cancel(); }));
    }
    return linked;
}

void CancellationTokenSource::Cancel() {
    // Callbacks may destroy this source; the local copy keeps the state alive.
    if (auto state = state_) state->Cancel();
}

void CancellationTokenSource::Dispose() {
    parentLinks_.clear();
    if (state_) state_->Dispose();
}

}  // namespace engine
