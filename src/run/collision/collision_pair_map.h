#pragma once

#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "run/collision/collision_pair.h"

namespace game {

// Pairs and their states, enumerated in insertion order. Once its capacity has grown, adding, removing
// and clearing allocate nothing: the index draws its nodes from the given pool, and removed entries stay
// as gaps until enough gather to be squeezed out.
class CollisionPairMap {
public:
    struct Entry {
        CollisionPair key;
        PairState state;
        bool live = true;
    };

    // The resource must outlive the map.
    explicit CollisionPairMap(std::pmr::memory_resource* resource) : index_(resource) {}

    bool Contains(const CollisionPair& key) const { return index_.contains(key); }
    size_t Count() const { return index_.size(); }

    // False, changing nothing, when the key is present.
    bool TryAdd(const CollisionPair& key, const PairState& state) {
        if (!index_.try_emplace(key, entries_.size()).second) return false;
        entries_.push_back({key, state, true});
        return true;
    }

    // False when the key is absent.
    bool Remove(const CollisionPair& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        Entry& entry = entries_[found->second];
        entry.live = false;
        entry.state = {};
        index_.erase(found);
        if (++gaps_ > kGapsBeforeSqueeze && gaps_ > index_.size()) Squeeze();
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
        gaps_ = 0;
    }

    // Calls visit(key, state) for each present entry in insertion order; visit must not change the map.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Entry& entry : entries_) {
            if (entry.live) visit(entry.key, entry.state);
        }
    }

private:
    static constexpr size_t kGapsBeforeSqueeze = 32;

    void Squeeze() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
        for (size_t position = 0; position < entries_.size(); ++position)
            index_[entries_[position].key] = position;
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    std::pmr::unordered_map<CollisionPair, size_t, CollisionPairHash> index_;
    size_t gaps_ = 0;
};

}  // namespace game
