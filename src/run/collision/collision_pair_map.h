#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "run/collision/collision_pair.h"
#include "run/collision/flat_index.h"

namespace game {

// For an index whose slots are chosen by the low bits: the larger id mixed, plus the smaller one, so the
// pairs of one collider with colliders made one after another (a projectile against a crowd, met in
// registration order) land in nearby slots and a crowded frame reads the index in few cache lines.
struct MixedCollisionPairHash {
    size_t operator()(const CollisionPair& pair) const {
        return MixBits(static_cast<uint64_t>(pair.larger)) + static_cast<size_t>(pair.smaller);
    }
};

using CollisionPairSet = FlatIndex<CollisionPair, MixedCollisionPairHash>;

// Pairs and their states, enumerated in insertion order. Once its capacity has grown, adding, removing
// and clearing allocate nothing; removed entries stay as gaps until enough gather to be squeezed out.
class CollisionPairMap {
public:
    static constexpr uint32_t kMissing = CollisionPairSet::kMissing;

    struct Entry {
        PairState state;
        bool live = true;
    };

    bool Contains(const CollisionPair& key) const { return index_.Contains(key); }
    size_t Count() const { return index_.Count(); }
    // The key's place among the entries, or kMissing; kept until the map next changes.
    uint32_t PositionOf(const CollisionPair& key) const { return index_.Find(key); }
    // The key's state, or nullptr; valid until the map next changes.
    const PairState* Find(const CollisionPair& key) const {
        const uint32_t position = index_.Find(key);
        return position == kMissing ? nullptr : &entries_[position].state;
    }

    // Room for count pairs, and for the gaps removals leave before a squeeze.
    void Reserve(size_t count) {
        entries_.reserve(2 * std::max(count, kGapsBeforeSqueeze) + 1);
        keys_.reserve(entries_.capacity());
        index_.Reserve(count);
    }

    // False, changing nothing, when the key is present.
    bool TryAdd(const CollisionPair& key, const PairState& state) { return TryAdd(key, PairState(state)); }
    bool TryAdd(const CollisionPair& key, PairState&& state) {
        if (!index_.TryAdd(key, static_cast<uint32_t>(entries_.size())).second) return false;
        entries_.push_back({std::move(state), true});
        keys_.push_back(key);
        return true;
    }

    // The entries by place, gaps included (not live); places run up to Places().
    size_t Places() const { return entries_.size(); }
    const Entry& At(size_t position) const { return entries_[position]; }
    // Moves the state out of a present entry and leaves it empty (no collider set); the key stays.
    PairState TakeStateAt(uint32_t position) { return std::exchange(entries_[position].state, {}); }

    // False when the key is absent.
    bool Remove(const CollisionPair& key) {
        const uint32_t position = index_.Find(key);
        if (position == CollisionPairSet::kMissing) return false;
        Entry& entry = entries_[position];
        entry.live = false;
        entry.state = {};
        (void)index_.Remove(key);
        if (++gaps_ > kGapsBeforeSqueeze && gaps_ > index_.Count()) Squeeze();
        return true;
    }

    void Clear() {
        entries_.clear();
        keys_.clear();
        index_.Clear();
        gaps_ = 0;
    }

    // Calls visit(key, state) for each present entry whose key holds the id, in insertion order; visit must
    // not change the map. The keys are read apart from the states: the search streams through little.
    template <class Visit>
    void ForEachContaining(int64_t instanceId, Visit&& visit) const {
        for (size_t position = 0; position < keys_.size(); ++position) {
            if (keys_[position].Contains(instanceId) && entries_[position].live)
                visit(keys_[position], entries_[position].state);
        }
    }

private:
    static constexpr size_t kGapsBeforeSqueeze = 32;

    void Squeeze() {
        size_t kept = 0;
        for (size_t position = 0; position < entries_.size(); ++position) {
            if (!entries_[position].live) continue;
            if (kept != position) {
                entries_[kept] = std::move(entries_[position]);
                keys_[kept] = keys_[position];
            }
            (void)index_.Assign(keys_[kept], static_cast<uint32_t>(kept));
            ++kept;
        }
        entries_.resize(kept);
        keys_.resize(kept);
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    // Beside each entry, its key.
    std::vector<CollisionPair> keys_;
    CollisionPairSet index_;
    size_t gaps_ = 0;
};

}  // namespace game
