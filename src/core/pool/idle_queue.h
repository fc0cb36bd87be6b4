#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

// First-in first-out queue on one vector that keeps its capacity: taking from the front only moves a
// start index, and the taken slots are reclaimed once they outnumber the queued ones or before the vector
// would grow, so a queue never holding more than its reserved room allocates nothing.
template <class T>
class IdleQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    T& front() { return items_[head_]; }

    size_t capacity() const { return items_.capacity(); }
    // Room for count queued items. The room at least doubles when it grows, so that a count raised one by
    // one (a pool making its objects) reallocates only a few times.
    void Reserve(size_t count) {
        if (items_.capacity() >= head_ + count) return;
        Compact();
        if (items_.capacity() < count) items_.reserve(std::max(count, 2 * items_.capacity()));
    }

    void push_back(T item) {
        if (head_ > 0 && (head_ >= size() || items_.size() == items_.capacity())) Compact();
        items_.push_back(std::move(item));
    }
    void pop_front() {
        items_[head_] = T{};
        if (++head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        }
    }
    // Removes the queued items that match, keeping the order of the rest.
    template <class Predicate>
    void EraseIf(Predicate matches) {
        Compact();
        std::erase_if(items_, matches);
    }

private:
    void Compact() {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    size_t head_ = 0;
};

}  // namespace game
