#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace game {

namespace key_text_detail {

template <class K>
std::string DefaultText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(std::is_arithmetic_v<K>, "declare ToText(key) next to this key type");
        return std::to_string(key);
    }
}

template <class K>
concept HasToText = requires(const K& key) {
    { ToText(key) } -> std::convertible_to<std::string>;
};

}  // namespace key_text_detail

// A key as it appears in messages. A key type gets its own wording by declaring `ToText(key)` in its
// namespace (enumerations print their member names that way); otherwise texts print as they are and numbers
// as digits.
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (key_text_detail::HasToText<K>) {
        return std::string(ToText(key));
    } else {
        return key_text_detail::DefaultText(key);
    }
}

}  // namespace game
