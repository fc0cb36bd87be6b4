#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// One process-wide pool of emptied lists per element type, for queries that fill a list for the length of
// one call. Lists keep their capacity when they come back, so a warm pool allocates nothing; a list is
// leased for a scope and given back when the lease ends, also when the scope unwinds. Leases nest (each
// gets its own list). Main thread only.
template <class T>
class ListPool {
public:
    class Lease {
    public:
        Lease() : list_(Take()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { GiveBack(std::move(list_)); }

        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        std::vector<T> list_;
    };

    // An emptied list, new when the pool has none.
    static std::vector<T> Take() {
        std::vector<std::vector<T>>& pool = Pool();
        if (pool.empty()) return {};
        std::vector<T> list = std::move(pool.back());
        pool.pop_back();
        return list;
    }
    // Empties the list and keeps it for the next Take.
    static void GiveBack(std::vector<T>&& list) {
        list.clear();
        Pool().push_back(std::move(list));
    }
    static size_t PooledCount() { return Pool().size(); }

private:
    static std::vector<std::vector<T>>& Pool() {
        static std::vector<std::vector<T>> pool;
        return pool;
    }
};

}  // namespace game
