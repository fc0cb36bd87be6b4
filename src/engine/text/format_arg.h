#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace engine {

// One argument of a composite format: a number, text, truth value, date-time or time span.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    template <std::signed_integral T>
    FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : value_(static_cast<uint64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}

    // The text for one placeholder's pattern (what follows ":" in "{0:00}"); may throw FormatError.
    std::string ToText(std::string_view pattern, const Culture& culture) const;

private:
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, DateTime, TimeSpan>
        value_;
};

}  // namespace engine
