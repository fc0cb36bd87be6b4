#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace game {

// Whether a value of T can be missing: raw and shared pointers (null) and optionals (no value). Plain values
// are never missing.
template <class T>
struct Nullable : std::false_type {
    static bool IsMissing(const T&) { return false; }
};

template <class T>
struct Nullable<T*> : std::true_type {
    static bool IsMissing(const T* value) { return value == nullptr; }
};

template <class T>
struct Nullable<std::shared_ptr<T>> : std::true_type {
    static bool IsMissing(const std::shared_ptr<T>& value) { return value == nullptr; }
};

template <class T>
struct Nullable<std::optional<T>> : std::true_type {
    static bool IsMissing(const std::optional<T>& value) { return !value.has_value(); }
};

template <class T>
bool IsMissing(const T& value) {
    return Nullable<T>::IsMissing(value);
}

}  // namespace game
