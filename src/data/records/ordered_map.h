#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace game {

// Dictionary that keeps its entries in insertion order, so a saved dictionary writes back in its stored
// order.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;

    // Absent when two entries share a key.
    static std::optional<OrderedMap> FromEntries(std::vector<Entry> entries) {
        std::set<K> seen;
        for (const auto& entry : entries) {
            if (!seen.insert(entry.first).second) return std::nullopt;
        }
        OrderedMap map;
        map.entries_ = std::move(entries);
        return map;
    }

    V* Find(const K& key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Replaces the value of an existing key, or appends a new entry.
    V& Set(const K& key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return entries_.emplace_back(key, std::move(value)).second;
    }

    bool Remove(const K& key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    auto Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace game
