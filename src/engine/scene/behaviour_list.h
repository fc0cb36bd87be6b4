#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Items called every frame, each knowing its place through a slot member (-1 when absent). Safe against
// adds and removes during a pass: a removed entry leaves a hole that is swept after the pass, an added one
// waits for the next pass.
template <class T>
class SlotList {
public:
    explicit SlotList(int T::*slot) : slot_(slot) {}

    void Add(T* item) {
        if (item->*slot_ >= 0) return;
        item->*slot_ = static_cast<int>(items_.size());
        items_.push_back(item);
    }

    void Remove(T* item) {
        int& slot = item->*slot_;
        if (slot < 0) return;
        items_[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        ++holes_;
    }

    size_t size() const { return items_.size() - holes_; }

    template <class F>
    void ForEach(F&& visit) {
        ForEach(std::forward<F>(visit), [](T*) {});
    }

    // As ForEach, also calling ahead(item) a few places before visit reaches the item, so that it can ask
    // for the memory visit will read through the item (it must neither read much nor change the list).
    // Every item's own object is asked for further ahead still.
    template <class F, class Ahead>
    void ForEach(F&& visit, Ahead&& ahead) {
        ++passes_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + kFetchAhead < count) __builtin_prefetch(items_[i + kFetchAhead]);
            if (i + kVisitAhead < count) {
                if (T* later = items_[i + kVisitAhead]) ahead(later);
            }
            if (T* item = items_[i]) visit(item);
        }
        --passes_;
        if (passes_ == 0 && holes_ > 0) Sweep();
    }

private:
    void Sweep() {
        size_t kept = 0;
        for (T* item : items_) {
            if (item == nullptr) continue;
            item->*slot_ = static_cast<int>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    // Items are scattered objects: each pass waits on memory unless it asks for them ahead.
    static constexpr size_t kFetchAhead = 16;
    static constexpr size_t kVisitAhead = 8;

    std::vector<T*> items_;
    int T::*slot_;
    size_t holes_ = 0;
    int passes_ = 0;
};

class Behaviour;
using BehaviourList = SlotList<Behaviour>;

}  // namespace engine
