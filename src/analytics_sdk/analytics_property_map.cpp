/*
 * Finds, sets and removes properties by scanning a vector of pairs from the front, which keeps
 * insertion order at the price of a linear search per call.
 */
#include "analytics_sdk/analytics_property_map.h"

#include <algorithm>

namespace game {

const AnalyticsValue* AnalyticsPropertyMap::Find(std::string_view key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    // Points into the vector, so a later Set, Remove or Reserve may leave it dangling.
    return found == entries_.end() ? nullptr : &found->second;
}

void AnalyticsPropertyMap::Set(std::string_view key, AnalyticsValue value) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    if (found != entries_.end()) {
        found->second = std::move(value);
        return;
    }
    // Reached only when the scan found no match, which keeps keys unique.
    entries_.emplace_back(std::string(key), std::move(value));
}

bool AnalyticsPropertyMap::Remove(std::string_view key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    if (found == entries_.end()) return false;
    // Later entries move down one place and keep their order.
    entries_.erase(found);
    return true;
}

}  // namespace game
