/*
 * Converts a set of typed preferences to JSON text and back. Encoding puts each value in one of
 * three sections according to the type its variant holds. Decoding walks the same sections through
 * a table that pairs a section name with a decoder, so the section, not the look of the value,
 * decides the resulting type. A malformed document or section ends decoding with a reason in
 * error, while a single bad entry is logged and left out.
 */
#include "engine/platform/preference_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// The library would dump NaN and the infinities as null, which DecodeFloat refuses, so they travel
// as strings. Finite values widen to double and come back unchanged: 0.1f is written as
// 0.10000000149011612.
nlohmann::json EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> DecodeFloat(const nlohmann::json& value) {
    // Integers count as numbers here too, so a 3 in the floats section reads as 3.0f.
    if (value.is_number()) return value.get<float>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<PreferenceValue> DecodeInt(const nlohmann::json& value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // The parser holds non-negative integers as unsigned. Comparing before narrowing lets
    // 2147483647 through and refuses 2147483648; reading 18446744073709551615 as int64_t first
    // would turn it into -1.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(number);
    }
    // A number with a fraction or exponent is refused even when whole, so 3.0 is not an int.
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.get<int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int>(number);
}

// Rewraps the result because the section table needs decoders that return a PreferenceValue.
std::optional<PreferenceValue> DecodeFloatValue(const nlohmann::json& value) {
    auto number = DecodeFloat(value);
    if (!number) return std::nullopt;
    return *number;
}

std::optional<PreferenceValue> DecodeString(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

std::string EncodePreferences(const MemoryPreferenceStore::Values& values) {
    // Creating the sections up front means an empty map still gives three empty objects.
    nlohmann::json document = {{kInts, nlohmann::json::object()},
                               {kFloats, nlohmann::json::object()},
                               {kStrings, nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) document[kInts][key] = *i;
        if (auto* f = std::get_if<float>(&value)) document[kFloats][key] = EncodeFloat(*f);
        if (auto* s = std::get_if<std::string>(&value)) document[kStrings][key] = *s;
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<MemoryPreferenceStore::Values> DecodePreferences(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    struct Section {
        const char* name;
        std::optional<PreferenceValue> (*decode)(const nlohmann::json&);
    };
    const Section sections[] = {{kInts, DecodeInt}, {kFloats, DecodeFloatValue}, {kStrings, DecodeString}};
    MemoryPreferenceStore::Values values;
    for (const auto& section : sections) {
        auto it = document.find(section.name);
        // A section may be absent, so {} decodes to an empty map rather than an error.
        if (it == document.end()) continue;
        if (!it->is_object()) {
            error = std::string("\"") + section.name + "\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, entry] : it->items()) {
            if (auto value = section.decode(entry)) {
                // A key present in several sections takes the last readable value in table order:
                // 1 under ints and "x" under strings gives "x".
                values[key] = std::move(*value);
            } else {
                Log::Warning("Preference '{}' in \"{}\" has an unreadable value; skipped", key, section.name);
            }
        }
    }
    return values;
}

}  // namespace engine
