#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/records/value_codec.h"
#include "engine/json/field_reader.h"
#include "engine/platform/log.h"

namespace game {

// The saved JSON did not have the shape of the record; what() names the member's path.
using RecordJsonError = engine::json::FieldError;

namespace record_json {

template <class T>
struct Value;

template <class J, Record R>
J WriteObject(const R& record);

// A number JSON cannot hold (NaN, infinity) is written as this, so the text stays readable.
inline constexpr double kNonFiniteFallback = 0.0;

// Numbers and enumerations as JSON numbers, flags as JSON booleans.
template <FixedValue T>
struct Value<T> {
    template <class J>
    static J Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return J(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (std::isfinite(value)) return J(value);
            engine::Log::Warning("A saved number is not finite ({}); written as {}", value,
                                 kNonFiniteFallback);
            return J(static_cast<T>(kNonFiniteFallback));
        } else {
            return J(value);
        }
    }
};

template <>
struct Value<std::string> {
    template <class J>
    static J Write(const std::string& value) {
        return J(value);
    }
};

// Absent values of every kind are JSON null.
template <class T>
struct Value<std::optional<T>> {
    template <class J>
    static J Write(const std::optional<T>& value) {
        return value ? Value<T>::template Write<J>(*value) : J(nullptr);
    }
};

template <class E>
struct Value<std::vector<E>> {
    template <class J>
    static J Write(const std::vector<E>& list) {
        J array = J::array();
        for (const E& element : list) array.push_back(Value<E>::template Write<J>(element));
        return array;
    }
};

// Dictionary keys are property names: texts as they are, numbers and enumerations as decimal text.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<typename StoredAs<K>::type>(key));
    }
}

template <class K, class V>
struct Value<OrderedMap<K, V>> {
    template <class J>
    static J Write(const OrderedMap<K, V>& map) {
        J object = J::object();
        for (const auto& [key, value] : map) object[KeyText(key)] = Value<V>::template Write<J>(value);
        return object;
    }
};

template <Record R>
struct Value<R> {
    template <class J>
    static J Write(const R& record) {
        return WriteObject<J>(record);
    }
};

template <class J>
class ObjectWriter {
public:
    explicit ObjectWriter(J& object) : object_(object) {}
    template <class T>
    void Member(const char* name, const T& value) {
        object_[name] = Value<T>::template Write<J>(value);
    }
    void Gap() {}

private:
    J& object_;
};

template <class J, Record R>
J WriteObject(const R& record) {
    J object = J::object();
    ObjectWriter<J> writer(object);
    R::Describe(writer, record);
    return object;
}

// Members missing from the JSON, and null where a value cannot be absent, keep a new record's values;
// unknown properties are ignored. Throws RecordJsonError naming the member's path.
template <Record R, class J>
R ReadObject(const J& json) {
    return engine::json::ReadDocument<R>(json);
}

}  // namespace record_json
}  // namespace game

namespace engine::json {

// Saved dictionaries: property names are the keys, numbers and enumerations as decimal text.
template <class K, class V>
struct ValueReader<game::OrderedMap<K, V>> {
    template <class J>
    static void Read(const J& json, game::OrderedMap<K, V>& map, FieldContext& context) {
        if (!json.is_object()) context.Fail("expected a dictionary");
        std::vector<std::pair<K, V>> entries;
        for (auto it = json.begin(); it != json.end(); ++it) {
            FieldContext::Step step(context, it.key().c_str());
            auto& [key, value] = entries.emplace_back();
            key = KeyFromText(it.key(), context);
            ReadValue(it.value(), value, context);
        }
        auto read = game::OrderedMap<K, V>::FromEntries(std::move(entries));
        if (!read) context.Fail("dictionary holds a key twice");
        map = std::move(*read);
    }

private:
    static K KeyFromText(const std::string& text, const FieldContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            typename game::StoredAs<K>::type number{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size())
                context.Fail("dictionary key is not a number");
            return static_cast<K>(number);
        }
    }
};

}  // namespace engine::json
