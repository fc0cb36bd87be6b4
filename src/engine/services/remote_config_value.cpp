/*
 * Reads a remote value's stored text as an integer, a real or a flag, and writes a registered
 * default as such text. Empty text counts as zero or false; other text that does not fit the asked
 * form throws.
 */
#include "engine/services/remote_config_value.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/text/culture.h"
#include "engine/text/number_parse.h"

namespace engine {

std::string RemoteConfigValue::TextOf(const RemoteConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                // Formatting a float as a float matters: 0.1f gives "0.1", but widened to double
                // first it would give "0.10000000149011612".
                return fmt::format("{}", v);
            }
        },
        value);
}

int64_t RemoteConfigValue::LongValue() const {
    if (text_.empty()) return 0;
    if (const auto value = TryParseInteger(text_)) return *value;
    throw RemoteValueConversionError(fmt::format("\"{}\" is not a whole number", text_));
}

double RemoteConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    if (const auto value = TryParseReal(text_, Culture::Invariant())) return *value;
    throw RemoteValueConversionError(fmt::format("\"{}\" is not a number", text_));
}

bool RemoteConfigValue::BooleanValue() const {
    std::string lower = text_;
    // The unsigned char parameter is needed because tolower is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (lower == yes) return true;
    for (const char* no : {"", "0", "false", "f", "no", "n", "off"})
        if (lower == no) return false;
    throw RemoteValueConversionError(fmt::format("\"{}\" is not a flag", text_));
}

}  // namespace engine
