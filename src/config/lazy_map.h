#pragma once

#include <cstddef>
#include <unordered_map>

namespace game {

// A lookup from a key to a position in the list it was built from. Positions stay right when the object
// holding both is copied.
template <class K>
using PositionMap = std::unordered_map<K, std::size_t>;

// Fills `map` from `list` when it is empty and returns it. With `lastWins` each entry is stored over an
// earlier one with its key, else the first entry of a key stays. `include` leaves entries out. An empty
// list rebuilds an empty map on every read.
template <class K, class List, class KeyOf, class Include>
const PositionMap<K>& BuildOnFirstRead(PositionMap<K>& map, const List& list, bool lastWins, KeyOf keyOf,
                                       Include include) {
    if (!map.empty()) return map;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!include(list[i])) continue;
        if (lastWins) {
            map[keyOf(list[i])] = i;
        } else {
            map.emplace(keyOf(list[i]), i);
        }
    }
    return map;
}

// The list entry the map names for the key, or null.
template <class K, class List>
auto EntryAt(const PositionMap<K>& map, const List& list, const K& key) -> decltype(&list[0]) {
    auto found = map.find(key);
    if (found == map.end() || found->second >= list.size()) return nullptr;
    return &list[found->second];
}

inline constexpr auto kEveryEntry = [](const auto&) { return true; };

}  // namespace game
