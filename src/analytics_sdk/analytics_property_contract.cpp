/*
 * Turns loosely typed property values into the canonical kinds the SDK keeps, or refuses them with
 * an error code. The builder takes one pair at a time: it drops a reserved key, checks the key and
 * the count, then hands the value to a canonicalizer made for that pair and stores the result. A
 * refusal travels back as an empty optional or false, with its code left in the object that
 * refused. The builder holds its limits and output map by reference, so both must outlive it. The
 * contract's own functions check names and reserved keys and compare finished maps.
 */
#include "analytics_sdk/analytics_property_contract.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/json/utf8_text.h"

namespace game {
namespace {

// Empty text is blank too, since the search finds nothing in it. Only these six ASCII characters
// count: a key made of a no-break space is not blank.
bool IsBlankPropertyText(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// A number of any width as a canonical scalar, or the contract's refusal.
template <class T>
bool CanonicalNumberOf(T number, AnalyticsScalar& out, std::string& errorCode) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) {
            errorCode = std::string(property_error::kNonFiniteNumber);
            return false;
        }
        out = static_cast<double>(number);
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        // Compared before the cast: 9223372036854775807 is kept, while 9223372036854775808 has no
        // int64_t value and is refused instead of turning negative.
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            errorCode = std::string(property_error::kNumberOutOfRange);
            return false;
        }
        out = static_cast<int64_t>(number);
    } else {
        out = static_cast<int64_t>(number);
    }
    return true;
}

// bool is arithmetic in C++ but a kind of its own here, and char is left out so that it is not
// stored as a character code.
template <class T>
constexpr bool kIsPropertyNumber =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

// Moves the held alternative into the wider variant with its type unchanged, so an int64_t never
// becomes a double on the way.
AnalyticsValue WidenedScalar(AnalyticsScalar scalar) {
    return std::visit([](auto&& held) -> AnalyticsValue { return std::move(held); }, std::move(scalar));
}

class PropertyValueCanonicalizer {
public:
    PropertyValueCanonicalizer(const AnalyticsPropertyLimits& limits, ScalarNull null)
        : limits_(limits), null_(null) {}

    std::optional<AnalyticsValue> Canonicalize(const PropertyValue& value) {
        return std::visit(
            [this](const auto& held) -> std::optional<AnalyticsValue> {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    // The null setting governs a property's own value only; a null inside a list
                    // is accepted under either setting.
                    if (null_ == ScalarNull::Allowed) return AnalyticsValue(nullptr);
                    return Refuse(property_error::kNullPropertyValue);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    const std::optional<std::size_t> length = engine::json::Utf16LengthOf(held);
                    // Malformed text has no length to compare, so it gets the unsupported code,
                    // not the too-long one.
                    if (!length) return Refuse(property_error::kUnsupportedPropertyValue);
                    if (*length > static_cast<std::size_t>(limits_.MaxStringLength))
                        return Refuse(property_error::kPropertyStringTooLong);
                    return AnalyticsValue(held);
                } else if constexpr (std::is_same_v<T, bool>) {
                    return AnalyticsValue(held);
                } else if constexpr (kIsPropertyNumber<T>) {
                    AnalyticsScalar number;
                    // CanonicalNumberOf has already stored the exact code; calling Refuse here
                    // would overwrite it.
                    if (!CanonicalNumberOf(held, number, errorCode_)) return std::nullopt;
                    return WidenedScalar(std::move(number));
                } else if constexpr (std::is_same_v<T, PropertyValue::List>) {
                    return CanonicalList(held);
                } else {
                    return Refuse(property_error::kUnsupportedPropertyValue);
                }
            },
            value.Get());
    }

    const std::string& ErrorCode() const { return errorCode_; }

private:
    std::nullopt_t Refuse(std::string_view code) {
        errorCode_ = std::string(code);
        return std::nullopt;
    }
    bool RefuseElement(std::string_view code) {
        errorCode_ = std::string(code);
        return false;
    }

    std::optional<AnalyticsValue> CanonicalList(const PropertyValue::List& list) {
        if (list.size() > static_cast<std::size_t>(limits_.MaxListItems))
            return Refuse(property_error::kPropertyListTooLong);
        // Anything thrown while the elements are copied, such as a failed allocation, becomes a
        // refusal of this list and does not leave the method.
        try {
            AnalyticsList canonical;
            canonical.reserve(list.size());
            ValueCategory kind = ValueCategory::None;
            std::size_t stringUnits = 0;
            for (const PropertyValue& element : list) {
                AnalyticsScalar scalar;
                ValueCategory elementKind = ValueCategory::None;
                if (!CanonicalListElement(element, scalar, elementKind, stringUnits)) return std::nullopt;
                // Nulls have no kind and neither fix nor break the list's: [null, 1, 2.5] passes
                // as Number although it holds an int64_t and a double, [1, true] is refused, and a
                // list of nulls alone passes.
                if (elementKind != ValueCategory::None) {
                    if (kind == ValueCategory::None) kind = elementKind;
                    if (elementKind != kind) return Refuse(property_error::kMixedPropertyListTypes);
                }
                canonical.push_back(std::move(scalar));
            }
            return AnalyticsValue(std::move(canonical));
        } catch (...) {
            return Refuse(property_error::kInvalidPropertyList);
        }
    }

    // Leaves kind untouched for a null, which the caller reads as None. An element's own refusal
    // comes before the kinds are compared, so ["a", NaN] reports non_finite_number, not
    // mixed_property_list_types.
    bool CanonicalListElement(const PropertyValue& element, AnalyticsScalar& scalar, ValueCategory& kind,
                              std::size_t& stringUnits) {
        return std::visit(
            [&](const auto& held) -> bool {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    scalar = nullptr;
                    return true;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    const std::optional<std::size_t> length = engine::json::Utf16LengthOf(held);
                    if (!length) return RefuseElement(property_error::kUnsupportedPropertyListValue);
                    // The total runs over the whole list, not per string: under a bound of 512,
                    // two strings of 300 units fail at the second, when the sum reaches 600.
                    stringUnits += *length;
                    if (stringUnits > static_cast<std::size_t>(limits_.MaxListStringCharacters))
                        return RefuseElement(property_error::kPropertyListStringsTooLong);
                    scalar = held;
                    kind = ValueCategory::String;
                    return true;
                } else if constexpr (std::is_same_v<T, bool>) {
                    scalar = held;
                    kind = ValueCategory::Boolean;
                    return true;
                } else if constexpr (kIsPropertyNumber<T>) {
                    kind = ValueCategory::Number;
                    return CanonicalNumberOf(held, scalar, errorCode_);
                } else {
                    return RefuseElement(property_error::kUnsupportedPropertyListValue);
                }
            },
            element.Get());
    }

    const AnalyticsPropertyLimits& limits_;
    ScalarNull null_;
    std::string errorCode_;
};

}  // namespace

bool CanonicalPropertyBuilder::Add(std::string_view key, const PropertyValue& value) {
    // Tested first, so a reserved key uses up no room in the map and its value is never checked.
    // Dropping it counts as success; only the flag tells the caller.
    if (AnalyticsPropertyContract::IsReservedKey(key)) {
        skippedReservedKey_ = true;
        return true;
    }
    const std::optional<std::size_t> keyLength = engine::json::Utf16LengthOf(key);
    // The order matters: keyLength may be read only once it is known to hold a value.
    if (!keyLength || IsBlankPropertyText(key) ||
        *keyLength > static_cast<std::size_t>(limits_.MaxKeyLength)) {
        Fail(property_error::kInvalidPropertyKey);
        return false;
    }
    // Counts the entries already stored: with MaxKeys 64 the 64th key is added and the next one
    // refused.
    if (canonical_.Size() >= static_cast<std::size_t>(limits_.MaxKeys)) {
        Fail(property_error::kTooManyProperties);
        return false;
    }
    PropertyValueCanonicalizer canonicalizer(limits_, null_);
    std::optional<AnalyticsValue> canonical = canonicalizer.Canonicalize(value);
    if (!canonical) {
        Fail(canonicalizer.ErrorCode());
        return false;
    }
    canonical_.Set(key, std::move(*canonical));
    return true;
}

// Built once, on first use. The transparent comparator lets a string_view be looked up without
// building a std::string.
const std::set<std::string, std::less<>>& AnalyticsPropertyContract::ReservedKeys() {
    static const std::set<std::string, std::less<>> kReserved{
        "event_id",
        "event_name",
        "_ts",
        "user_pseudo_id",
        "session_number",
        "sdk_version",
        "app_version",
        "app_id",
        "device",
        "platform",
        "country",
        "event_date",
        "event_local_day_of_week",
        "event_local_hour",
        "event_local_hour_minute",
        "session_id",
        "install_day",
        "retention_day",
        "retention_hour",
        "retention_minute",
        "engagement_time_msec",
    };
    return kReserved;
}

// The bound is in UTF-16 units, where a character outside the basic plane takes two: 64 such emoji
// make 128 and pass, 65 make 130 and fail.
bool AnalyticsPropertyContract::IsValidEventName(std::string_view eventName) {
    const std::optional<std::size_t> length = engine::json::Utf16LengthOf(eventName);
    return length && !IsBlankPropertyText(eventName) &&
           *length <= static_cast<std::size_t>(MaxEventNameLength);
}

bool AnalyticsPropertyContract::IsReservedKey(std::string_view key) {
    // Most keys are told apart by their length alone.
    static const uint64_t kReservedLengths = [] {
        uint64_t lengths = 0;
        // Bit n is set when some reserved key has n bytes; "_ts" sets bit 3. A reserved key must
        // stay under 64 bytes, or this shift is undefined.
        for (const std::string& reserved : ReservedKeys()) lengths |= uint64_t{1} << reserved.size();
        return lengths;
    }();
    // The size test comes first because shifting by 64 or more is undefined. "score" (5 bytes)
    // matches no bit and ends here; "map" (3 bytes) shares its length with "_ts" and needs the set
    // lookup.
    if (key.size() >= 64 || ((kReservedLengths >> key.size()) & 1u) == 0) return false;
    return ReservedKeys().contains(key);
}

bool AnalyticsPropertyContract::DictionariesEqual(const AnalyticsPropertyMap& left,
                                                  const AnalyticsPropertyMap& right) {
    if (&left == &right) return true;
    // Keys are unique within a map, so equal sizes plus every left key found on the right prove
    // that the right has no extra key.
    if (left.Size() != right.Size()) return false;
    for (const auto& [key, value] : left) {
        const AnalyticsValue* other = right.Find(key);
        if (other == nullptr || !ValuesEqual(value, *other)) return false;
    }
    return true;
}

bool AnalyticsPropertyContract::ValuesEqual(const AnalyticsValue& left, const AnalyticsValue& right) {
    // The variant compares the kind first, then the value (lists element by element).
    return left == right;
}

}  // namespace game
