#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data/json/record_json.h"
#include "data/records/value_codec.h"
#include "development_tool/enum_value_names.h"
#include "engine/json/field_reader.h"

namespace game {

// How the save-record editor sees a value: its kind, how to make a default one and how to check a JSON
// value against the type. Descriptors are generated from each record's own Describe visitor, so a new
// member of the save record shows up in the editor without further work. Values travel as JSON, the form
// record_json writes and engine::json reads.
enum class SaveValueKind { String, Boolean, Integer, FloatingPoint, Enumeration, List, Dictionary, Record };

struct SaveTypeDescriptor;

struct SaveMemberDescriptor {
    std::string name;
    const SaveTypeDescriptor* type = nullptr;
};

struct SaveTypeDescriptor {
    SaveValueKind kind = SaveValueKind::String;
    // Shown under a simple field's label.
    std::string typeName;
    // Integers: the range the type holds. Floating point: the width in bits.
    int64_t minimum = 0;
    uint64_t maximum = 0;
    int bits = 0;
    // Enumerations: the value names in declaration order (empty when the enumeration has no name table).
    std::vector<std::pair<std::string, int64_t>> enumValues;
    // Lists: the item type.
    const SaveTypeDescriptor* item = nullptr;
    // Records: the members in declaration order.
    std::vector<SaveMemberDescriptor> members;
    // A new default value: zero, false, the enumeration's 0, an empty text, a new record.
    nlohmann::json (*makeDefault)() = nullptr;
    // Throws RecordJsonError when the JSON is no value of the type (a wrong kind, out of range).
    void (*check)(const nlohmann::json&) = nullptr;

    bool IsSimple() const {
        return kind == SaveValueKind::Boolean || kind == SaveValueKind::Integer ||
               kind == SaveValueKind::FloatingPoint;
    }
    bool IsSimpleOrText() const { return IsSimple() || kind == SaveValueKind::String; }
};

template <class T>
const SaveTypeDescriptor& SaveTypeOf();

namespace save_descriptors {

template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class T>
nlohmann::json MakeDefaultJson() {
    using V = typename Unwrapped<T>::type;
    return record_json::Value<V>::template Write<nlohmann::json>(V{});
}

template <class T>
void CheckJson(const nlohmann::json& json) {
    T value{};
    engine::json::ReadDocument(json, value);
}

// Fills a record's member list from its Describe visitor.
class MemberCollector {
public:
    explicit MemberCollector(std::vector<SaveMemberDescriptor>& members) : members_(members) {}
    template <class T>
    void Member(const char* name, const T&) {
        members_.push_back({name, &SaveTypeOf<T>()});
    }
    void Gap() {}

private:
    std::vector<SaveMemberDescriptor>& members_;
};

std::string ReadableTypeName(const char* mangled);

template <class T>
SaveTypeDescriptor BuildDescriptor() {
    using V = typename Unwrapped<T>::type;
    SaveTypeDescriptor type;
    type.makeDefault = &MakeDefaultJson<T>;
    type.check = &CheckJson<T>;
    if constexpr (std::is_same_v<V, std::string>) {
        type.kind = SaveValueKind::String;
        type.typeName = "Text";
    } else if constexpr (std::is_same_v<V, bool>) {
        type.kind = SaveValueKind::Boolean;
        type.typeName = "Boolean";
    } else if constexpr (std::is_enum_v<V>) {
        type.kind = SaveValueKind::Enumeration;
        type.typeName = ReadableTypeName(typeid(V).name());
        type.enumValues = EnumValueNames<V>::Values();
        type.minimum = std::numeric_limits<std::underlying_type_t<V>>::min();
        type.maximum = static_cast<uint64_t>(std::numeric_limits<std::underlying_type_t<V>>::max());
    } else if constexpr (std::is_integral_v<V>) {
        type.kind = SaveValueKind::Integer;
        type.typeName = (std::is_signed_v<V> ? "Int" : "UInt") + std::to_string(sizeof(V) * 8);
        type.minimum = static_cast<int64_t>(std::numeric_limits<V>::min());
        type.maximum = static_cast<uint64_t>(std::numeric_limits<V>::max());
    } else if constexpr (std::is_floating_point_v<V>) {
        type.kind = SaveValueKind::FloatingPoint;
        type.bits = static_cast<int>(sizeof(V) * 8);
        type.typeName = sizeof(V) == 4 ? "Single" : "Double";
    } else if constexpr (IsVector<V>::value) {
        type.kind = SaveValueKind::List;
        type.item = &SaveTypeOf<typename V::value_type>();
        type.typeName = "List<" + type.item->typeName + ">";
    } else if constexpr (IsOrderedMap<V>::value) {
        type.kind = SaveValueKind::Dictionary;
        type.typeName = "Dictionary";
    } else {
        static_assert(Record<V>, "a save member of a kind the editor does not know");
        type.kind = SaveValueKind::Record;
        type.typeName = ReadableTypeName(typeid(V).name());
        MemberCollector collector(type.members);
        static const V sample{};
        V::Describe(collector, sample);
    }
    return type;
}

}  // namespace save_descriptors

// One descriptor per type, made on first use (the main thread's).
template <class T>
const SaveTypeDescriptor& SaveTypeOf() {
    static const SaveTypeDescriptor descriptor = save_descriptors::BuildDescriptor<T>();
    return descriptor;
}

}  // namespace game
