#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Items called every frame, each knowing its place through a slot member (-1 when absent). Safe against
// adds and removes during a pass: a removed entry leaves a hole that is swept after the pass, an added one
// waits for the next pass. An idle item keeps its place but is passed by without being read.
template <class T>
class SlotList {
public:
    explicit SlotList(int T::*slot) : slot_(slot) {}

    void Add(T* item, bool idle = false) {
        if (item->*slot_ >= 0) return;
        item->*slot_ = static_cast<int>(items_.size());
        items_.push_back(item);
        idle_.push_back(idle);
    }

    // Nothing for an item not in the list.
    void SetIdle(const T* item, bool idle) {
        if (const int slot = item->*slot_; slot >= 0) idle_[static_cast<size_t>(slot)] = idle;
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
            if (i + kFetchAhead < count && !idle_[i + kFetchAhead])
                __builtin_prefetch(items_[i + kFetchAhead]);
            if (i + kVisitAhead < count && !idle_[i + kVisitAhead]) {
                if (T* later = items_[i + kVisitAhead]) ahead(later);
            }
            if (idle_[i]) continue;
            if (T* item = items_[i]) visit(item);
        }
        --passes_;
        if (passes_ == 0 && holes_ > 0) Sweep();
    }

private:
    void Sweep() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            T* item = items_[i];
            if (item == nullptr) continue;
            item->*slot_ = static_cast<int>(kept);
            idle_[kept] = idle_[i];
            items_[kept++] = item;
        }
        items_.resize(kept);
        idle_.resize(kept);
        holes_ = 0;
    }

    // Items are scattered objects: each pass waits on memory unless it asks for them ahead.
    static constexpr size_t kFetchAhead = 16;
    static constexpr size_t kVisitAhead = 8;

    std::vector<T*> items_;
    // By place beside items_; bytes, so that a pass reads one line for 64 items.
    std::vector<char> idle_;
    int T::*slot_;
    size_t holes_ = 0;
    int passes_ = 0;
};

class Behaviour;
using BehaviourList = SlotList<Behaviour>;

}  // namespace engine
