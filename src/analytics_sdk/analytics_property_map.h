#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// Canonical property values: what the property contract lets into the SDK. A 64-bit integer and a double
// are different kinds (1 and 1.0 are not equal); lists hold scalars only.
using AnalyticsScalar = std::variant<std::nullptr_t, std::string, bool, int64_t, double>;
using AnalyticsList = std::vector<AnalyticsScalar>;
using AnalyticsValue = std::variant<std::nullptr_t, std::string, bool, int64_t, double, AnalyticsList>;

// A canonical property map: keys compared byte for byte (case-sensitive), entries kept in insertion order,
// a key set again keeping its place.
class AnalyticsPropertyMap {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Replaces the value in place, or appends the key.
    void Set(std::string_view key, AnalyticsValue value);
    // True when the key was there.
    bool Remove(std::string_view key);
    // Room for this many entries without regrowing.
    void Reserve(std::size_t count) { entries_.reserve(count); }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
