#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/ordered_map.h"

namespace game {

// Value kinds of the saved records; absent (nullopt) and empty stay distinct through a write and a read.
using Text = std::optional<std::string>;
template <typename T>
using List = std::optional<std::vector<T>>;
template <typename K, typename V>
using Dictionary = std::optional<OrderedMap<K, V>>;
template <typename R>
using Nested = std::optional<R>;

enum class RecordForm {
    Plain,           // member count, then the values
    LengthPrefixed,  // member count, one length per member, then the values
};

}  // namespace game
