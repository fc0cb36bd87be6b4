#pragma once

#include <cstdint>
#include <ranges>
#include <set>
#include <string>
#include <string_view>

#include "analytics_sdk/analytics_property_map.h"
#include "analytics_sdk/property_value.h"

namespace game {

// Bounds of one property map; lengths in UTF-16 code units.
struct AnalyticsPropertyLimits {
    int32_t MaxKeys = 0;
    int32_t MaxKeyLength = 0;
    int32_t MaxStringLength = 0;
    int32_t MaxListItems = 0;
    int32_t MaxListStringCharacters = 0;
};

// The kind a list's first non-null element fixes for the whole list.
enum class ValueCategory { None = 0, String = 1, Number = 2, Boolean = 3 };

// Whether a null scalar is a value (kept) or an error.
enum class ScalarNull { Refused, Allowed };

// The contract's error codes.
namespace property_error {
inline constexpr std::string_view kInvalidPropertyKey = "invalid_property_key";
inline constexpr std::string_view kTooManyProperties = "too_many_properties";
inline constexpr std::string_view kInvalidPropertyCollection = "invalid_property_collection";
inline constexpr std::string_view kNullPropertyValue = "null_property_value";
inline constexpr std::string_view kPropertyStringTooLong = "property_string_too_long";
inline constexpr std::string_view kNumberOutOfRange = "number_out_of_range";
inline constexpr std::string_view kNonFiniteNumber = "non_finite_number";
inline constexpr std::string_view kUnsupportedPropertyValue = "unsupported_property_value";
inline constexpr std::string_view kPropertyListTooLong = "property_list_too_long";
inline constexpr std::string_view kPropertyListStringsTooLong = "property_list_strings_too_long";
inline constexpr std::string_view kUnsupportedPropertyListValue = "unsupported_property_list_value";
inline constexpr std::string_view kMixedPropertyListTypes = "mixed_property_list_types";
inline constexpr std::string_view kInvalidPropertyList = "invalid_property_list";
}  // namespace property_error

// Adds checked pairs to a canonical map, one at a time, under one set of limits; the first refusal
// leaves its code in ErrorCode().
class CanonicalPropertyBuilder {
public:
    CanonicalPropertyBuilder(const AnalyticsPropertyLimits& limits, ScalarNull null,
                             AnalyticsPropertyMap& canonical)
        : limits_(limits), null_(null), canonical_(canonical) {}

    bool Add(std::string_view key, const PropertyValue& value);
    bool SkippedReservedKey() const { return skippedReservedKey_; }
    const std::string& ErrorCode() const { return errorCode_; }
    void Fail(std::string_view code) { errorCode_ = std::string(code); }

private:
    const AnalyticsPropertyLimits& limits_;
    ScalarNull null_;
    AnalyticsPropertyMap& canonical_;
    bool skippedReservedKey_ = false;
    std::string errorCode_;
};

// The one check every property map passes before the SDK keeps it: reserved keys dropped, counts and
// lengths bounded, values turned into canonical ones. Text that is not well-formed UTF-8 is refused like
// any other invalid key or value. Stateless; any thread.
class AnalyticsPropertyContract {
public:
    static constexpr AnalyticsPropertyLimits CommonPropertyLimits{64, 64, 512, 64, 512};
    static constexpr AnalyticsPropertyLimits EventPropertyLimits{128, 64, 1024, 128, 1024};
    static constexpr int32_t MaxEventNameLength = 128;

    // The keys the SDK writes into every event itself.
    static const std::set<std::string, std::less<>>& ReservedKeys();

    static bool IsValidEventName(std::string_view eventName);
    static bool IsReservedKey(std::string_view key);

    // Checks any range of (key, PropertyValue) pairs in its own order; a null map gives an empty one. On
    // failure errorCode names the first refused pair and canonical must not be used.
    template <class Map>
    static bool TryCanonicalizeProperties(const Map* properties, const AnalyticsPropertyLimits& limits,
                                          ScalarNull null, AnalyticsPropertyMap& canonical,
                                          bool& skippedReservedKey, std::string& errorCode) {
        canonical = AnalyticsPropertyMap();
        skippedReservedKey = false;
        errorCode.clear();
        if (properties == nullptr) return true;
        CanonicalPropertyBuilder builder(limits, null, canonical);
        bool accepted = true;
        try {
            if constexpr (std::ranges::sized_range<const Map>)
                canonical.Reserve(std::ranges::size(*properties));
            for (const auto& [key, value] : *properties) {
                if (!builder.Add(key, value)) {
                    accepted = false;
                    break;
                }
            }
        } catch (...) {
            canonical = AnalyticsPropertyMap();
            builder.Fail(property_error::kInvalidPropertyCollection);
            accepted = false;
        }
        skippedReservedKey = builder.SkippedReservedKey();
        errorCode = builder.ErrorCode();
        return accepted;
    }

    // Deep equality, the kinds included: a 64-bit 1 and a double 1.0 differ. Maps ignore order.
    static bool DictionariesEqual(const AnalyticsPropertyMap& left, const AnalyticsPropertyMap& right);
    static bool ValuesEqual(const AnalyticsValue& left, const AnalyticsValue& right);
};

}  // namespace game
