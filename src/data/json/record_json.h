#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/json/record_json_names.h"
#include "data/records/value_codec.h"
#include "engine/platform/log.h"

namespace game {

// The saved JSON did not have the shape of the record.
class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace record_json {

template <class T>
struct Value;

template <class J, Record R>
J WriteObject(const R& record);
template <Record R, class J>
R ReadObject(const J& json);

template <class R>
constexpr std::size_t NameCount() {
    return std::size(JsonNames<R>::kNames);
}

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

    template <class J>
    static void Read(const J& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) throw RecordJsonError("expected true or false");
            value = json.template get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            // Older writers put null for a number JSON cannot hold: the value keeps its default.
            if (json.is_null()) return;
            if (!json.is_number()) throw RecordJsonError("expected a number");
            value = json.template get<T>();
        } else {
            using Stored = typename StoredAs<T>::type;
            value = static_cast<T>(ReadInteger<Stored>(json));
        }
    }

private:
    template <class I, class J>
    static I ReadInteger(const J& json) {
        if (json.is_number_unsigned()) {
            auto wide = json.template get<unsigned long long>();
            if (wide > static_cast<unsigned long long>(std::numeric_limits<I>::max()))
                throw RecordJsonError("integer out of range");
            return static_cast<I>(wide);
        }
        if (!json.is_number_integer()) throw RecordJsonError("expected an integer");
        auto wide = json.template get<long long>();
        if (wide < static_cast<long long>(std::numeric_limits<I>::min()) ||
            (std::is_signed_v<I> && wide > static_cast<long long>(std::numeric_limits<I>::max())))
            throw RecordJsonError("integer out of range");
        return static_cast<I>(wide);
    }
};

template <>
struct Value<std::string> {
    template <class J>
    static J Write(const std::string& value) {
        return J(value);
    }
    template <class J>
    static void Read(const J& json, std::string& value) {
        if (!json.is_string()) throw RecordJsonError("expected a text");
        value = json.template get<std::string>();
    }
};

// Absent values of every kind are JSON null.
template <>
struct Value<Text> {
    template <class J>
    static J Write(const Text& value) {
        return value ? J(*value) : J(nullptr);
    }
    template <class J>
    static void Read(const J& json, Text& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        Value<std::string>::Read(json, value.emplace());
    }
};

template <class E>
struct Value<std::optional<std::vector<E>>> {
    template <class J>
    static J Write(const std::optional<std::vector<E>>& list) {
        if (!list) return J(nullptr);
        J array = J::array();
        for (const E& element : *list) array.push_back(Value<E>::template Write<J>(element));
        return array;
    }
    template <class J>
    static void Read(const J& json, std::optional<std::vector<E>>& list) {
        if (json.is_null()) {
            list.reset();
            return;
        }
        if (!json.is_array()) throw RecordJsonError("expected a list");
        std::vector<E> elements;
        for (const J& element : json) Value<E>::Read(element, elements.emplace_back());
        list = std::move(elements);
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

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        typename StoredAs<K>::type number{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            throw RecordJsonError("dictionary key is not a number: " + text);
        return static_cast<K>(number);
    }
}

template <class K, class V>
struct Value<std::optional<OrderedMap<K, V>>> {
    template <class J>
    static J Write(const std::optional<OrderedMap<K, V>>& map) {
        if (!map) return J(nullptr);
        J object = J::object();
        for (const auto& [key, value] : *map) object[KeyText(key)] = Value<V>::template Write<J>(value);
        return object;
    }
    template <class J>
    static void Read(const J& json, std::optional<OrderedMap<K, V>>& map) {
        if (json.is_null()) {
            map.reset();
            return;
        }
        if (!json.is_object()) throw RecordJsonError("expected a dictionary");
        std::vector<std::pair<K, V>> entries;
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto& [key, value] = entries.emplace_back();
            key = KeyFromText<K>(it.key());
            Value<V>::Read(it.value(), value);
        }
        map = OrderedMap<K, V>::FromEntries(std::move(entries));
        if (!map) throw RecordJsonError("dictionary holds a key twice");
    }
};

template <class J>
class ObjectWriter {
public:
    ObjectWriter(J& object, const char* const* names, std::size_t count)
        : object_(object), names_(names), count_(count) {}
    template <class T>
    void Member(const T& value) {
        if (index_ >= count_) throw std::logic_error("a saved record has a member without a JSON name");
        object_[names_[index_++]] = Value<T>::template Write<J>(value);
    }
    void Gap() {}
    std::size_t Written() const { return index_; }

private:
    J& object_;
    const char* const* names_;
    std::size_t count_;
    std::size_t index_ = 0;
};

// Members missing from the JSON keep the values of a new record; unknown properties are ignored.
template <class J>
class ObjectReader {
public:
    ObjectReader(const J& object, const char* const* names, std::size_t count)
        : object_(object), names_(names), count_(count) {}
    template <class T>
    void Member(T& value) {
        if (index_ >= count_) throw std::logic_error("a saved record has a member without a JSON name");
        const char* name = names_[index_++];
        auto found = object_.find(name);
        if (found == object_.end()) return;
        try {
            Value<T>::Read(*found, value);
        } catch (const RecordJsonError& error) {
            throw RecordJsonError(std::string(name) + ": " + error.what());
        }
    }
    void Gap() {}

private:
    const J& object_;
    const char* const* names_;
    std::size_t count_;
    std::size_t index_ = 0;
};

template <Record R>
struct Value<std::optional<R>> {
    template <class J>
    static J Write(const std::optional<R>& record) {
        return record ? WriteObject<J>(*record) : J(nullptr);
    }
    template <class J>
    static void Read(const J& json, std::optional<R>& record) {
        if (json.is_null()) {
            record.reset();
            return;
        }
        record = ReadObject<R>(json);
    }
};

template <class J, Record R>
J WriteObject(const R& record) {
    J object = J::object();
    ObjectWriter<J> writer(object, JsonNames<R>::kNames, NameCount<R>());
    R::Describe(writer, record);
    if (writer.Written() != NameCount<R>())
        throw std::logic_error("a saved record has more JSON names than members");
    return object;
}

template <Record R, class J>
R ReadObject(const J& json) {
    if (!json.is_object()) throw RecordJsonError("expected an object");
    R record{};
    ObjectReader<J> reader(json, JsonNames<R>::kNames, NameCount<R>());
    R::Describe(reader, record);
    return record;
}

}  // namespace record_json
}  // namespace game
