#pragma once

namespace engine::detail {

// A node that links itself into one list at a time; unlinking needs no list.
class ListLink {
public:
    ListLink() = default;
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;
    ~ListLink() { Unlink(); }

    bool IsLinked() const { return next_ != this; }

    void Unlink() {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = this;
    }

private:
    template <class T>
    friend class IntrusiveList;

    void InsertBefore(ListLink& position) {
        Unlink();
        prev_ = position.prev_;
        next_ = &position;
        prev_->next_ = this;
        position.prev_ = this;
    }

    ListLink* prev_ = this;
    ListLink* next_ = this;
};

// Circular doubly-linked list of nodes derived from ListLink; it owns no node.
template <class T>
class IntrusiveList {
public:
    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList() { Clear(); }

    bool IsEmpty() const { return !head_.IsLinked(); }

    void PushBack(T& node) { static_cast<ListLink&>(node).InsertBefore(head_); }

    T* PopFront() {
        if (IsEmpty()) return nullptr;
        ListLink* first = head_.next_;
        first->Unlink();
        return static_cast<T*>(first);
    }

    // Moves every node of `other` to the end of this list.
    void TakeAll(IntrusiveList& other) {
        if (other.IsEmpty()) return;
        ListLink* first = other.head_.next_;
        ListLink* last = other.head_.prev_;
        other.head_.prev_ = other.head_.next_ = &other.head_;
        first->prev_ = head_.prev_;
        last->next_ = &head_;
        head_.prev_->next_ = first;
        head_.prev_ = last;
    }

    // Unlinks every node without touching the nodes' owners.
    void Clear() {
        while (PopFront() != nullptr) {
        }
    }

private:
    ListLink head_;
};

}  // namespace engine::detail
