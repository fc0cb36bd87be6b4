#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// An emptied list from the pool, or a new one with the given room when the pool is empty.
template <class List>
List TakePooledList(std::vector<List>& pool, size_t initialRoom) {
    if (pool.empty()) {
        List list;
        list.reserve(initialRoom);
        return list;
    }
    List list = std::move(pool.back());
    pool.pop_back();
    return list;
}

// Empties the list and gives it back; it keeps its capacity, so a warm pool allocates nothing.
template <class List>
void GiveBackPooledList(std::vector<List>& pool, List&& list) {
    list.clear();
    pool.push_back(std::move(list));
}

// Holds a pooled list and gives it back when it ends, also when the holder unwinds.
template <class List>
class PooledListLease {
public:
    PooledListLease(std::vector<List>& pool, List&& list) : pool_(&pool), list_(std::move(list)) {}
    PooledListLease(const PooledListLease&) = delete;
    PooledListLease& operator=(const PooledListLease&) = delete;
    ~PooledListLease() { GiveBackPooledList(*pool_, std::move(list_)); }

    List& operator*() { return list_; }
    List* operator->() { return &list_; }

private:
    std::vector<List>* pool_;
    List list_;
};

}  // namespace game
