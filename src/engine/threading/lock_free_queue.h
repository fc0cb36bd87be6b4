#pragma once

#include <atomic>
#include <optional>
#include <utility>

namespace engine {

// First-in, first-out queue for many producers and one consumer: Push never blocks nor takes a lock (one
// atomic exchange); TryPop belongs to a single consumer thread at a time. Nodes are allocated per push.
template <class T>
class LockFreeQueue {
public:
    LockFreeQueue() : head_(new Node()), tail_(head_.load(std::memory_order_relaxed)) {}
    LockFreeQueue(const LockFreeQueue&) = delete;
    LockFreeQueue& operator=(const LockFreeQueue&) = delete;
    ~LockFreeQueue() {
        while (TryPop()) {
        }
        delete tail_;
    }

    void Push(T value) {
        Node* node = new Node();
        node->value.emplace(std::move(value));
        // The exchange orders producers; the consumer sees the node once its predecessor links it.
        Node* previous = head_.exchange(node, std::memory_order_acq_rel);
        previous->next.store(node, std::memory_order_release);
    }

    // Nothing when the queue is empty, or when a producer is between its exchange and its link (the value
    // then comes with a later call).
    std::optional<T> TryPop() {
        Node* next = tail_->next.load(std::memory_order_acquire);
        if (!next) return std::nullopt;
        std::optional<T> value = std::move(next->value);
        next->value.reset();
        delete tail_;
        tail_ = next;
        return value;
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        std::optional<T> value;
    };

    std::atomic<Node*> head_;  // last pushed node, shared by producers
    Node* tail_;               // consumer's placeholder: its successor is the oldest value
};

}  // namespace engine
