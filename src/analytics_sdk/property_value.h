#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// A property value as the game hands it to the SDK, before the property contract checks it: any of the
// value kinds the contract knows, with the runtime type kept (an unsigned 64-bit number, a single-precision
// float and a character stay what they are, so the contract can refuse or convert them).
class PropertyValue {
public:
    using List = std::vector<PropertyValue>;
    // A map inside a value, which the contract refuses.
    using Map = std::vector<std::pair<std::string, PropertyValue>>;
    using Storage = std::variant<std::nullptr_t, std::string, bool, char, int8_t, int16_t, int32_t, int64_t,
                                 uint8_t, uint16_t, uint32_t, uint64_t, float, double, List, Map>;

    PropertyValue() : storage_(nullptr) {}
    PropertyValue(std::nullptr_t) : storage_(nullptr) {}
    PropertyValue(const char* text) : storage_(std::string(text)) {}
    PropertyValue(std::string text) : storage_(std::move(text)) {}
    PropertyValue(std::string_view text) : storage_(std::string(text)) {}
    PropertyValue(List list) : storage_(std::move(list)) {}
    PropertyValue(Map map) : storage_(std::move(map)) {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, long double>) PropertyValue(T value)
        : storage_(value) {}

    const Storage& Get() const { return storage_; }

private:
    Storage storage_;
};

// Properties in the caller's order; the contract decides what is kept.
using PropertyMap = std::vector<std::pair<std::string, PropertyValue>>;

}  // namespace game
