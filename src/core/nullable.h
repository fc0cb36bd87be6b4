#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace game {

// Whether a value of T can be missing: raw and smart pointers (null) and optionals (no value). Plain values
// are never missing.
template <class T>
struct Nullable : std::false_type {
    static bool IsMissing(const T&) { return false; }
};

template <class T>
struct Nullable<T*> : std::true_type {
    static bool IsMissing(const T* value) { return value == nullptr; }
};

template <class T, class D>
struct Nullable<std::unique_ptr<T, D>> : std::true_type {
    static bool IsMissing(const std::unique_ptr<T, D>& value) { return value == nullptr; }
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
